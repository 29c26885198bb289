#include "UI/ScreenLayer.h"

#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "UI/Screen.h"
#include "UI/ScreenOpeners.h"
#include "engine/Log.h"

namespace UI {

namespace {

// "UI/Cloud_UI" gives "Cloud_UI"; a path without a slash is returned whole.
std::string last_part(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Shows nothing and offers nothing, so Escape takes it away.
class PlaceholderScreen : public Screen {
public:
    using Screen::Screen;
    bool cancel() override {
        close();
        return true;
    }
};

void collect_screens(const engine::Node& node, std::vector<std::string>& out) {
    // A node queued for deletion is skipped with all its children, so a screen closed this frame
    // is no longer listed.
    if (node.is_queued_for_deletion()) return;
    if (const auto* screen = dynamic_cast<const Screen*>(&node)) out.push_back(screen->template_path());
    for (const auto& child : node.children()) collect_screens(*child, out);
}

}  // namespace

void ScreenLayer::open_levelup_UI() {
    // The UI:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    UI::open_levelup_UI(game_);
}
void ScreenLayer::open_Restart_UI() {
    UI::open_Restart_UI(game_);
}
void ScreenLayer::open_thank_you_UI() {
    UI::open_thank_you_UI(game_);
}
void ScreenLayer::open_Ask_forRew_UI() {
    UI::open_Ask_forRew_UI(game_);
}
void ScreenLayer::open_daily_chest_UI() {
    UI::open_daily_chest_UI(game_);
}
void ScreenLayer::open_quest_complete_UI(const std::string& reward_sprite) {
    UI::open_quest_complete_UI(game_, reward_sprite);
}
void ScreenLayer::open_build_menu_for_each_plot() {
    UI::open_build_menu_for_each_plot(game_);
}

// Nodes drawn last lie on top, so the list is walked backwards and the first Screen found gives
// the answer. False means that screen ignored Escape or no screen was drawn.
bool ScreenLayer::close_top_screen() {
    const std::vector<engine::Node*> drawn = game_.tree().drawn_in_order();
    // The screen on top decides, through its own cancelling control; one without any
    // keeps Escape from reaching the screens under it.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* screen = dynamic_cast<Screen*>(*it)) return screen->cancel();
    return false;
}

std::vector<std::string> ScreenLayer::open_screens() const {
    std::vector<std::string> out;
    collect_screens(game_.tree().root(), out);
    return out;
}

std::unique_ptr<engine::Node> ScreenLayer::placeholder(std::string_view template_path, bool screen) const {
    engine::log_line("template " + std::string(template_path) + " is a placeholder: it is not built yet");
    // Only a PlaceholderScreen is seen by open_screens() and close_top_screen(); the plain node
    // below is invisible to both.
    if (screen)
        return std::make_unique<PlaceholderScreen>(last_part(template_path), std::string(template_path));
    return std::make_unique<engine::Node>(last_part(template_path));
}

}  // namespace UI
