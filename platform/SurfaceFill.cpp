#include "platform/SurfaceFill.h"

#include <algorithm>

namespace platform {

void fill_surface_rects(SDL_Surface* surface, const SDL_Rect* rects, int count, Uint32 pixel) {
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const SDL_Rect& clip = surface->clip_rect;
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &clip, &r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(reinterpret_cast<Uint32*>(base + std::ptrdiff_t(y) * surface->pitch) + r.x, r.w, pixel);
    }
}

}  // namespace platform
