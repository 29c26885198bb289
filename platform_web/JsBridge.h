#pragma once
#include <cstdint>

// The page's JavaScript side (web/library_*.js). Positions and sizes are canvas pixels,
// colours 0xRRGGBBAA.
extern "C" {
// Blackens the bars (when there are any) and keeps the frame's drawing inside the logical space.
void orvik_js_begin_frame(int bars, int x, int y, int w, int h);
void orvik_js_end_frame();
void orvik_js_fill_rect(int x, int y, int w, int h, std::uint32_t rgba);
void orvik_js_fill_rounded_rect(int x, int y, int w, int h, float radius, std::uint32_t rgba);
void orvik_js_line(float ax, float ay, float bx, float by, float width, std::uint32_t rgba);
void orvik_js_fill_circle(float cx, float cy, float radius, std::uint32_t rgba);
void orvik_js_text(const char* utf8, int length, float x, float y, float w, float h, int pixel_size,
                   std::uint32_t rgba, int halign, int valign);
void orvik_js_glyph(const char* utf8, int length, float x, float y, float w, float h, int alpha);
// Writes the width and height of the text block into out[0], out[1].
void orvik_js_measure_text(const char* utf8, int length, int pixel_size, float* out);

// Sounds are made once the browser allows sound (after the first tap), at its rate.
void orvik_js_audio_add(const char* name, int length, const float* samples, int count, int rate);
void orvik_js_audio_play(const char* name, int length);
void orvik_js_audio_music(int on);

void orvik_js_files_changed();
int orvik_js_open_url(const char* url);
// Hooks the page up (input, visibility, the loop) once the game has started.
void orvik_js_start();
}
