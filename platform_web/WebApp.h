#pragma once
#include <string>

#include "engine/Node.h"

namespace platform_web {

// What the page's loop needs of the game, and nothing more: the page wires the game to it.
class WebApp {
public:
    virtual ~WebApp() = default;
    virtual void frame(double dt) = 0;
    virtual engine::SceneTree& tree() = 0;
    // The back gesture or Escape: false when nothing was open.
    virtual bool close_top_screen() = 0;
    // The page is hidden, which on a phone is going to the background (and may be the end).
    virtual void on_background() = 0;
    virtual void on_focus_regained() = 0;
    // The whole state as JSON text, as the headless driver's dump shows it.
    virtual std::string dump() const = 0;
};

}  // namespace platform_web
