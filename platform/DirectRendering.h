#pragma once
#include <SDL.h>

namespace platform {

// False only where drawing through the graphics card surely cannot work: an X server that
// offers no direct rendering (a virtual or remote display). There SDL's probe for an accelerated
// renderer loads the GL driver that emulates a card on the processor (Mesa's llvmpipe, some
// 90 MB that stay mapped even when the probe fails), and it would draw no faster than SDL's own
// software renderer. True everywhere else, and when the window system cannot be asked.
bool can_render_directly(SDL_Window* window);

}  // namespace platform
