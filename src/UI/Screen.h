#pragma once
#include <string>

#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace UI {

// Every screen and menu made from a template. It remembers its template so the
// driver can list what is open, and it removes itself when closed.
class Screen : public engine::Node {
public:
    Screen(std::string name, std::string template_path)
        : Node(std::move(name)), template_path_(std::move(template_path)) {}

    const std::string& template_path() const { return template_path_; }
    void set_template_path(std::string t) { template_path_ = std::move(t); }

    // Removes the screen at the end of the frame; closing twice does nothing more.
    void close() {
        if (!is_queued_for_deletion()) queue_free();
    }

    // Escape (the phone's back key) while this screen is on top: what its own cancelling
    // control does. A screen without one ignores it and answers false.
    virtual bool cancel() { return false; }

private:
    std::string template_path_;
};

}  // namespace UI
