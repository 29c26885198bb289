#pragma once
#include <string>

#include "UI/Screen.h"
#include "UI/Widgets.h"
#include "engine/Geometry.h"
#include "engine/controls/Control.h"

namespace orvik {
class Game;
}

namespace UI {

// The box in the bottom corner while saving fails: "Progress is not being saved: " and the
// reason the disk gave. It follows the save manager every frame, so it goes with the first save
// that works again. It stands below the factory and beside the heap's build-mode menu, where
// nothing of any zone stands, so a whole session of it hides nothing; taps go through it anyway.
class Save_warning : public engine::Control {
public:
    static constexpr const char* TEXT = "Progress is not being saved: ";
    // Three lines high, for the longest reason.
    static constexpr engine::Rect BOX{276, 1172, 432, 104};
    static constexpr float FONT_SIZE = 24;

    explicit Save_warning(orvik::Game& game);
    void process(double dt) override;
    TextBlock* text() const { return text_; }

private:
    orvik::Game& game_;
    TextBlock* text_ = nullptr;
};

// What the start did with a damaged save, told once: a backup brought back, or none to bring
// back. Its OK button, a tap beside its card and the back key close it.
class Save_restored : public Screen {
public:
    Save_restored(orvik::Game& game, const std::string& text);
    void _on_close_pressed();
    bool cancel() override {
        _on_close_pressed();
        return true;
    }
    TextBlock* text() const { return text_; }

private:
    orvik::Game& game_;
    TextBlock* text_ = nullptr;
};

// Puts the warning strip on the screen layer, and opens the start's notice when it has one.
void add_save_notices(orvik::Game& game, engine::Node& screen_layer);

}  // namespace UI
