#include "platform/SurfaceFill.h"

#include <algorithm>
#include <cstring>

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

// x / 255 for x up to 255 * 255, without a division; exact, and what SDL's blend uses.
// Sixteen bits hold every step, so the compiler can work on eight channels at once.
inline Uint16 div255(Uint16 x) {
    return Uint16((x + 1 + (x >> 8)) >> 8);
}

// What one blend adds to each byte of a pixel, and how much of the byte it keeps.
struct BlendShare {
    Uint8 bytes[16];  // the colour's share of each channel, for four pixels in memory order
    Uint16 keep;      // 255 - alpha

    explicit BlendShare(SDL_Color c) : keep(Uint16(255 - c.a)) {
        const Uint32 a = c.a;
        // Built as a pixel value and copied out, so the machine's byte order does not matter.
        const Uint32 px = (a << 24) | ((c.r * a / 255) << 16) | ((c.g * a / 255) << 8) | (c.b * a / 255);
        for (int k = 0; k < 4; ++k) std::memcpy(bytes + 4 * k, &px, 4);
    }
    Uint8 blend(Uint8 under, int j) const { return Uint8(div255(Uint16(under * keep)) + bytes[j]); }
};

// One row of pixels, four at a time as sixteen independent bytes: the form the compiler
// turns into wide registers. A plain per-pixel loop runs several times slower, and the
// full-screen dimmings behind menus are close to a million pixels each.
inline void blend_row(Uint8* p, int pixels, const BlendShare& s) {
    int i = 0;
    for (; i + 4 <= pixels; i += 4, p += 16) {
        Uint8 out[16];
        for (int j = 0; j < 16; ++j) out[j] = s.blend(p[j], j);
        std::memcpy(p, out, sizeof out);
    }
    for (; i < pixels; ++i, p += 4)
        for (int j = 0; j < 4; ++j) p[j] = s.blend(p[j], j);
}

}  // namespace

Uint32 blend_pixel(Uint32 under, SDL_Color color) {
    Uint8 p[4];
    std::memcpy(p, &under, 4);
    blend_row(p, 1, BlendShare(color));
    std::memcpy(&under, p, 4);
    return under;
}

void blend_surface_rects(SDL_Surface* surface, const SDL_Rect* rects, int count, SDL_Color color) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const BlendShare share(color);
    const SDL_Rect& clip = surface->clip_rect;
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &clip, &r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y)
            blend_row(base + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(r.x) * 4, r.w, share);
    }
}

}  // namespace platform
