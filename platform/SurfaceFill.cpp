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
            std::fill_n(reinterpret_cast<Uint32*>(base + std::ptrdiff_t(y) * surface->pitch) + r.x, r.w,
                        pixel);
    }
}

namespace {

// x / 255 for x up to 255 * 255, without a division.
inline Uint32 div255(Uint32 x) {
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

void blend_surface_rects(SDL_Surface* surface, const SDL_Rect* rects, int count, SDL_Color color) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const Uint32 a = color.a;
    const Uint32 inv = 255 - a;
    // The colour's share once per fill, the background's share per pixel.
    const Uint32 sr = color.r * a / 255, sg = color.g * a / 255, sb = color.b * a / 255;
    const SDL_Rect& clip = surface->clip_rect;
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &clip, &r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y) {
            Uint32* px = reinterpret_cast<Uint32*>(base + std::ptrdiff_t(y) * surface->pitch) + r.x;
            for (int x = 0; x < r.w; ++x) {
                Uint32 d = px[x];
                Uint32 da = div255((d >> 24) * inv) + a;
                Uint32 dr = div255(((d >> 16) & 0xFF) * inv) + sr;
                Uint32 dg = div255(((d >> 8) & 0xFF) * inv) + sg;
                Uint32 db = div255((d & 0xFF) * inv) + sb;
                px[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
            }
        }
    }
}

}  // namespace platform
