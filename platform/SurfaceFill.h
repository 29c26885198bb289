#pragma once
#include <SDL.h>

namespace platform {

// Fills whole-pixel rectangles of a 32-bit surface with one opaque pixel value, clipped
// to the surface. SDL's own fill writes past the cache, which on the many small panels
// of a frame is about twenty times slower than this plain loop.
void fill_surface_rects(SDL_Surface* surface, const SDL_Rect* rects, int count, Uint32 pixel);

// The same with a see-through colour blended over what is there, as SDL's blend mode
// does it, for an ARGB8888 surface (the full-screen dimming behind menus is one of these).
void blend_surface_rects(SDL_Surface* surface, const SDL_Rect* rects, int count, SDL_Color color);

// One ARGB8888 pixel value with the see-through colour blended over it, exactly as
// blend_surface_rects does it to every pixel.
Uint32 blend_pixel(Uint32 under, SDL_Color color);

}  // namespace platform
