#include "platform/DirectRendering.h"

#include <SDL_syswm.h>

#include <initializer_list>

namespace platform {

bool can_render_directly(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ORVIK_HAVE_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // Open-source drivers offer DRI3 or DRI2; NVIDIA's own driver has an extension of its own.
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
    return false;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
