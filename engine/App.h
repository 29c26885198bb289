#pragma once
#include "engine/Canvas.h"
#include "engine/Geometry.h"

namespace engine {

// What a platform's main loop needs of the game and nothing more: the desktop window and the
// browser build drive the game through this alone, so neither sees the game's own headers.
// draw() (from Drawable) draws the whole logical space.
class App : public Drawable {
public:
    // One frame of dt seconds of real time: the game's clock, animations, end-of-frame frees.
    virtual void frame(double dt) = 0;
    // A finished tap at a point of the logical space; true when something took it.
    virtual bool tap(Vec2 logical_point) = 0;
    // The back key (Escape on the desktop, the phone's back button); false when nothing closed.
    virtual bool close_top_screen() = 0;
    // The app regained the input focus / is going to the background / is closing.
    virtual void on_focus_regained() = 0;
    virtual void on_background() = 0;
    virtual void on_quit() = 0;
    // Whether what is shown changed since the last call, so a frame must be drawn.
    virtual bool take_redraw() = 0;
    // Whether something moves and wants every frame drawn, since the last call.
    virtual bool take_animating() = 0;
};

}  // namespace engine
