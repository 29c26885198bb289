/*
 * Draws shapes, text and emoji given in logical units onto an SDL renderer, turning them into
 * pixels through box_. Rectangles, rounded rectangles and circles are cut into whole-pixel
 * rectangles and meet in fill_pixel_rects(), which writes straight into the target surface where
 * it can and otherwise uses the renderer. Lines, polygons, text and emoji go through the renderer.
 * Both ways end in the same picture, so the renderer's queue is flushed before a direct fill. Text
 * and emoji are rendered once into cached textures, which are dropped when the scale changes;
 * alpha is applied as they are drawn.
 */
#include "platform/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/Log.h"
#include "platform/FrameBands.h"
#include "platform/SurfaceFill.h"

namespace platform {

namespace {

// Noto Color Emoji is a bitmap font with one strike.
constexpr int EMOJI_STRIKE = 109;
// Font sizes kept open at once; the game uses a handful.
constexpr std::size_t MAX_OPEN_FONTS = 48;
// Distinct pictures kept at the font's own size; the game's catalogue has far fewer.
constexpr std::size_t MAX_EMOJI_SOURCES = 256;
constexpr float PI = std::numbers::pi_v<float>;

std::vector<unsigned char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    auto size = std::streamoff(in.tellg());
    if (size <= 0) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

// The first code point of a UTF-8 string, 0 when it does not start with a valid one.
Uint32 first_code_point(std::string_view s) {
    if (s.empty()) return 0;
    auto b = [&](std::size_t i) { return Uint32(static_cast<unsigned char>(s[i])); };
    Uint32 c = b(0);
    // n is the number of bytes that must follow the first: 0 for ASCII, 1 to 3 by the leading
    // bits, and 4 marks a byte that cannot start a character.
    std::size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
    if (n == 4 || s.size() <= n) return n == 0 ? c : 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. F0 9F 98 80
    // starts at 0 and grows to 0x1F, 0x7D8 and 0x1F600.
    Uint32 cp = n == 0 ? c : c & (0x3F >> n);
    for (std::size_t i = 1; i <= n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return cp;
}

int pixel_size_of(float size, float scale) {
    return std::max(1, int(std::lround(size * scale)));
}

// Empty lines are kept, because measure_text() counts them for the height: "a\n" gives "a" and "",
// and an empty text gives one empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// One halving step or the final step of a downscale, with bilinear filtering. Halving
// first keeps small glyphs from losing their strokes.
SDL_Surface* stretch(SDL_Surface* src, int w, int h) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format);
    if (!dst) return nullptr;
    if (SDL_SoftStretchLinear(src, nullptr, dst, nullptr) != 0) {
        SDL_FreeSurface(dst);
        return nullptr;
    }
    return dst;
}

// Halves while the result is still at least twice the target both ways, then stretches once to the
// exact size. From 136 x 128 to 20 x 20 it makes 68 x 64, stops because 34 is below 40, and
// finishes from there. src stays the caller's; the steps between are freed here, and the returned
// surface is a new one the caller frees.
SDL_Surface* scale_surface(SDL_Surface* src, int w, int h) {
    SDL_Surface* current = src;
    while (current->w / 2 >= w * 2 && current->h / 2 >= h * 2) {
        SDL_Surface* half = stretch(current, current->w / 2, current->h / 2);
        if (current != src) SDL_FreeSurface(current);
        if (!half) return nullptr;
        current = half;
    }
    SDL_Surface* out = stretch(current, w, h);
    if (current != src) SDL_FreeSurface(current);
    return out;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontFiles& fonts) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        engine::log_line(std::string("canvas: font library unavailable, drawing without text: ") +
                         TTF_GetError());
        return;
    }
    ttf_ready_ = true;
    // The file is kept in memory because each open font size goes on reading from these bytes.
    text_font_bytes_ = read_file(fonts.text);
    if (text_font_bytes_.empty()) engine::log_line("canvas: cannot read the text font " + fonts.text);
    emoji_font_ = TTF_OpenFont(fonts.emoji.c_str(), EMOJI_STRIKE);
    if (!emoji_font_)
        engine::log_line("canvas: cannot open the picture font " + fonts.emoji + ": " + TTF_GetError());
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, blend_);
}

SdlCanvas::~SdlCanvas() {
    // Textures and fonts go before the font library does.
    texts_.clear();
    glyphs_.clear();
    for (auto& [key, surface] : emoji_sources_) SDL_FreeSurface(surface);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (emoji_font_) TTF_CloseFont(emoji_font_);
    if (ttf_ready_) TTF_Quit();
}

void SdlCanvas::set_letterbox(Letterbox box) {
    if (box.scale != box_.scale) {
        texts_.clear();
        glyphs_.clear();
    }
    box_ = box;
    // Nothing is drawn on the bars: a shape reaching past the logical space is cut at its edge.
    engine::Rect p =
        box_.to_pixels(engine::Rect{0, 0, float(engine::LOGICAL_WIDTH), float(engine::LOGICAL_HEIGHT)});
    int x0 = int(std::lround(p.x));
    int y0 = int(std::lround(p.y));
    clip_ = {x0, y0, int(std::lround(p.x + p.w)) - x0, int(std::lround(p.y + p.h)) - y0};
    if (renderer_) SDL_RenderSetClipRect(renderer_, &clip_);
    direct_covers_ = covers_target();
}

void SdlCanvas::log_once(const std::string& what) {
    // A failure can repeat frame after frame, so a message is logged once. After 256 different
    // ones new messages are dropped, which bounds the set.
    if (logged_.size() < 256 && logged_.insert(what).second) engine::log_line("canvas: " + what);
}

void SdlCanvas::set_color(engine::Color c) {
    // An opaque fill is a plain copy; blending it costs the software renderer many times more.
    SDL_BlendMode mode = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // blend_ mirrors the renderer's mode to save the call; code that sets the mode elsewhere must
    // keep blend_ in step, or the next fill uses the wrong one.
    if (mode != blend_) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        blend_ = mode;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlCanvas::clear(engine::Color color) {
    fill_rect({0, 0, float(engine::LOGICAL_WIDTH), float(engine::LOGICAL_HEIGHT)}, color);
}

// True when a fill over the logical space leaves no bar free. At scale 1 a 720 x 1280 surface is
// covered; one 800 wide is not, as 720 is less than 800.
bool SdlCanvas::covers_target() const {
    if (!direct_ || box_.offset_x > 0 || box_.offset_y > 0) return false;
    return std::lround(float(engine::LOGICAL_WIDTH) * box_.scale) >= direct_->w &&
           std::lround(float(engine::LOGICAL_HEIGHT) * box_.scale) >= direct_->h;
}

// Walks down the rows of each rectangle and asks that one remembered rectangle spans its full
// width there. For rows 10 to 30 over remembered rows 0 to 20 and 20 to 40, y goes from 10 to 20
// to 30 and the answer is true. A row covered only by two rectangles side by side gives false,
// which costs speed but not correctness.
bool SdlCanvas::inside_last_opaque(const SDL_Rect* rects, int count) const {
    const std::size_t n = last_opaque_.size();
    std::size_t hint = 0;  // shapes come as rows from the top, so the search goes on from the last find
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        for (int y = r.y; y < r.y + r.h;) {
            std::size_t k = 0;
            for (; k < n; ++k) {
                const SDL_Rect& o = last_opaque_[(hint + k) % n];
                if (o.y <= y && y < o.y + o.h && o.x <= r.x && r.x + r.w <= o.x + o.w) break;
            }
            if (k == n) return false;
            hint = (hint + k) % n;
            y = std::min(r.y + r.h, last_opaque_[hint].y + last_opaque_[hint].h);
        }
    }
    return true;
}

// A see-through colour over an area known to hold one colour is blended once, and the result is
// filled as if opaque; over anything else the direct way blends pixel by pixel. Rectangles in one
// call must not overlap, or a see-through colour would be laid on twice there.
void SdlCanvas::fill_pixel_rects(const SDL_Rect* rects, int count, engine::Color color) {
    if (count <= 0) return;
    // Fills straight into the surface skip the renderer's clipping, so only where no bar is.
    bool direct = direct_ && direct_covers_;
    bool blendable = direct && direct_->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (direct && (color.a == 255 || (blendable && color.a > 0))) {
        SDL_RenderFlush(renderer_);  // what was drawn before must be under this
        Uint32 pixel = 0;
        if (color.a == 255)
            pixel = SDL_MapRGBA(direct_->format, color.r, color.g, color.b, 255);
        else if (!last_opaque_.empty() && inside_last_opaque(rects, count))
            pixel = blend_pixel(last_opaque_pixel_, {color.r, color.g, color.b, color.a});
        else {
            blend_surface_rects(direct_, rects, count, {color.r, color.g, color.b, color.a});
            // The blended pixels need not share one colour any more, so the remembered area no
            // longer holds.
            last_opaque_.clear();
            return;
        }
        fill_surface_rects(direct_, rects, count, pixel);
        // Replaces the earlier area instead of adding to it, as last_opaque_pixel_ can describe
        // only one colour. A blended result counts too, so see-through panels stacked on each
        // other stay quick.
        last_opaque_.assign(rects, rects + count);
        last_opaque_pixel_ = pixel;
        return;
    }
    renderer_draws();
    set_color(color);
    SDL_RenderFillRects(renderer_, rects, count);
}

void SdlCanvas::fill_rect(engine::Rect r, engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    engine::Rect p = box_.to_pixels(r);
    // Edges rounded to whole pixels, so panels side by side neither gap nor overlap.
    int x0 = int(std::lround(p.x));
    int y0 = int(std::lround(p.y));
    // The width comes from the rounded edges. At scale 0.5 with no offset, x from 0 to 5 becomes
    // pixels 0 to 3 and x from 5 to 10 becomes 3 to 5; a width of 2.5 rounded by itself would make
    // the second end at 6.
    SDL_Rect rect{x0, y0, int(std::lround(p.x + p.w)) - x0, int(std::lround(p.y + p.h)) - y0};
    if (rect.w > 0 && rect.h > 0) fill_pixel_rects(&rect, 1, color);
}

void SdlCanvas::stroke_rect(engine::Rect r, float width, engine::Color color) {
    if (r.w <= 0 || r.h <= 0 || width <= 0) return;
    for (const engine::Rect& band : frame_bands(r, width)) fill_rect(band, color);
}

// Takes pixels, not logical units, with the corners in order around the shape.
void SdlCanvas::fill_polygon(const std::vector<SDL_FPoint>& outline, engine::Color color) {
    if (outline.size() < 3) return;
    set_color(color);  // the blend mode: geometry without a texture uses the renderer's
    // A fan from the centroid: every shape drawn this way is convex.
    SDL_FPoint mid{0, 0};
    for (const auto& p : outline) {
        mid.x += p.x;
        mid.y += p.y;
    }
    mid.x /= float(outline.size());
    mid.y /= float(outline.size());
    SDL_Color c{color.r, color.g, color.b, color.a};
    std::vector<SDL_Vertex> verts;
    verts.reserve(outline.size() * 3);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SDL_FPoint& a = outline[i];
        const SDL_FPoint& b = outline[(i + 1) % outline.size()];
        verts.push_back({mid, c, {0, 0}});
        verts.push_back({a, c, {0, 0}});
        verts.push_back({b, c, {0, 0}});
    }
    renderer_draws();
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), nullptr, 0);
}

void SdlCanvas::fill_rounded_rect(engine::Rect r, float radius, engine::Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    engine::Rect p = box_.to_pixels(r);
    float rad = std::clamp(radius * box_.scale, 0.0f, std::min(p.w, p.h) / 2);
    if (rad < 0.5f) {
        fill_rect(r, color);
        return;
    }
    // Whole-pixel rows, so no row is blended twice where a see-through panel is drawn.
    int top = int(std::lround(p.y));
    int bottom = int(std::lround(p.y + p.h));
    float left = p.x;
    float right = p.x + p.w;
    // spans_ is shared by the shapes to reuse its memory, so it holds good only until the next one
    // starts.
    spans_.clear();
    // dy: how far the row's middle lies beyond the corners' centres, 0 once level with them.
    auto row = [&](int y, float dy) {
        dy = std::max(0.0f, dy);
        // Pythagoras in the corner's circle: with rad 10 and dy 6 the half width is 8, so the row
        // starts 2 pixels in.
        float inset = rad - std::sqrt(std::max(0.0f, rad * rad - dy * dy));
        int x0 = int(std::lround(left + inset));
        int x1 = int(std::lround(right - inset));
        if (x1 > x0) spans_.push_back({x0, y, x1 - x0, 1});
    };
    // Rows with rounded ends at the top and again at the bottom, capped at half the height so that
    // the two sets share no row: 21 rows with rad 10 give 10, a middle of 1, and 10.
    int band = std::min(int(std::ceil(rad)), (bottom - top) / 2);
    for (int y = top; y < top + band; ++y) row(y, float(top) + rad - (float(y) + 0.5f));
    int x0 = int(std::lround(left));
    if (bottom - band > top + band)
        spans_.push_back({x0, top + band, int(std::lround(right)) - x0, bottom - top - 2 * band});
    for (int y = std::max(bottom - band, top + band); y < bottom; ++y)
        row(y, float(y) + 0.5f - (float(bottom) - rad));
    fill_pixel_rects(spans_.data(), int(spans_.size()), color);
}

void SdlCanvas::line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) {
    engine::Vec2 pa = box_.to_pixels(a);
    engine::Vec2 pb = box_.to_pixels(b);
    float w = width * box_.scale;
    float dx = pb.x - pa.x;
    float dy = pb.y - pa.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (w <= 1.0f || len <= 0.0f) {
        renderer_draws();
        set_color(color);
        SDL_RenderDrawLineF(renderer_, pa.x, pa.y, pb.x, pb.y);
        return;
    }
    // (nx, ny) is half the width at right angles to the line: 10 pixels to the right and 4 wide
    // gives (0, 2), so the corners lie 2 to either side.
    float nx = -dy / len * w / 2;
    float ny = dx / len * w / 2;
    fill_polygon(
        {{pa.x + nx, pa.y + ny}, {pb.x + nx, pb.y + ny}, {pb.x - nx, pb.y - ny}, {pa.x - nx, pa.y - ny}},
        color);
}

void SdlCanvas::fill_circle(engine::Vec2 center, float radius, engine::Color color) {
    float rad = radius * box_.scale;
    if (rad <= 0) return;
    engine::Vec2 c = box_.to_pixels(center);
    spans_.clear();
    for (int y = int(std::floor(c.y - rad)); y < int(std::ceil(c.y + rad)); ++y) {
        float dy = float(y) + 0.5f - c.y;
        // Rows whose middle misses the circle are skipped, which also keeps the root below from a
        // negative number. With centre (10, 10) and radius 3, row 7 has dy -2.5 and half 1.66, so
        // it runs from 8 to 12.
        if (std::fabs(dy) > rad) continue;
        float half = std::sqrt(rad * rad - dy * dy);
        int x0 = int(std::lround(c.x - half));
        int x1 = int(std::lround(c.x + half));
        if (x1 > x0) spans_.push_back({x0, y, x1 - x0, 1});
    }
    fill_pixel_rects(spans_.data(), int(spans_.size()), color);
}

TTF_Font* SdlCanvas::font_at(int pixel_size) {
    if (text_font_bytes_.empty()) return nullptr;
    if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second;
    // At the limit they are all closed, so a font returned earlier must not be kept across calls.
    if (fonts_.size() >= MAX_OPEN_FONTS) {
        texts_.clear();
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    // The stream does not copy the bytes, so text_font_bytes_ must not change while a font is
    // open. The 1 hands the stream over to the font, which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(text_font_bytes_.data(), int(text_font_bytes_.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr;
    if (!font) {
        log_once("cannot open the text font at size " + std::to_string(pixel_size));
        return nullptr;
    }
    fonts_[pixel_size] = font;
    return font;
}

const TextureCache::Entry* SdlCanvas::text_texture(std::string_view utf8, int pixel_size, engine::Color color,
                                                   engine::HAlign h) {
    bool multiline = utf8.find('\n') != std::string_view::npos;
    // The key holds what changes the pixels: the text, a zero byte as divider, the alignment of a
    // block, size and colour. Alpha is left out because text() applies it to the finished texture,
    // so a fading text keeps one texture. "Hi" at 30 in white ends in 30,255,255,255.
    std::string key(utf8);
    key += '\0';
    // Only lines of a block are aligned inside the texture; one line looks the same either way.
    if (multiline) key += char('0' + int(h));
    key += std::to_string(pixel_size) + ',' + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' +
           std::to_string(color.b);
    if (const auto* hit = texts_.find(key)) return hit;
    TTF_Font* font = font_at(pixel_size);
    if (!font) return nullptr;
    std::string text(utf8);
    SDL_Color fg{color.r, color.g, color.b, 255};
    if (multiline)
        TTF_SetFontWrappedAlign(font, h == engine::HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : h == engine::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surface = multiline ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, 0)
                                     : TTF_RenderUTF8_Blended(font, text.c_str(), fg);
    if (!surface) {
        log_once(std::string("cannot render a text: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    TextureCache::Entry entry{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        log_once(std::string("cannot make a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++text_renders_;
    return texts_.insert(key, entry);
}

void SdlCanvas::text(std::string_view utf8, engine::Rect box, float size, engine::Color color,
                     engine::HAlign h, engine::VAlign v) {
    if (utf8.empty() || size <= 0 || box_.scale <= 0 || color.a == 0) return;
    const auto* entry = text_texture(utf8, pixel_size_of(size, box_.scale), color, h);
    if (!entry) return;
    engine::Rect p = box_.to_pixels(box);
    float x = p.x;
    if (h == engine::HAlign::Center) x = p.x + (p.w - float(entry->w)) / 2;
    if (h == engine::HAlign::Right) x = p.x + p.w - float(entry->w);
    float y = p.y;
    if (v == engine::VAlign::Middle) y = p.y + (p.h - float(entry->h)) / 2;
    if (v == engine::VAlign::Bottom) y = p.y + p.h - float(entry->h);
    // Whole pixels: a text texture drawn between pixels comes out blurred.
    SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), entry->w, entry->h};
    renderer_draws();
    SDL_SetTextureAlphaMod(entry->texture, color.a);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
}

engine::Vec2 SdlCanvas::measure_text(std::string_view utf8, float size) {
    if (utf8.empty() || size <= 0) return {0, 0};
    float scale = measure_scale();
    TTF_Font* font = font_at(pixel_size_of(size, scale));
    if (!font) return {0, 0};
    int widest = 0;
    auto lines = split_lines(utf8);
    for (auto line : lines) {
        int w = 0, hgt = 0;
        if (!line.empty() && TTF_SizeUTF8(font, std::string(line).c_str(), &w, &hgt) == 0)
            widest = std::max(widest, w);
    }
    // A block takes a line skip for each line, empty ones too: 3 lines of 24 pixels at scale 2 are
    // 36 logical units high.
    float height =
        float(lines.size() > 1 ? TTF_FontLineSkip(font) * int(lines.size()) : TTF_FontHeight(font));
    return {float(widest) / scale, height / scale};
}

SDL_Surface* SdlCanvas::emoji_source(const std::string& emoji) {
    if (auto it = emoji_sources_.find(emoji); it != emoji_sources_.end()) return it->second;
    if (!emoji_font_) return nullptr;
    Uint32 cp = first_code_point(emoji);
    if (cp == 0 || !TTF_GlyphIsProvided32(emoji_font_, cp)) {
        log_once("no picture for \"" + emoji + "\"");
        return nullptr;
    }
    // Frees every source, so a surface returned earlier must not be held across a call for another
    // emoji.
    if (emoji_sources_.size() >= MAX_EMOJI_SOURCES) {
        for (auto& [key, surface] : emoji_sources_) SDL_FreeSurface(surface);
        emoji_sources_.clear();
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(emoji_font_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    // stretch() needs 4 bytes a pixel. The first surface is freed even if converting fails, and
    // the null then ends in the test below.
    if (surface && surface->format->BytesPerPixel != 4) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) {
        log_once("cannot render the picture " + emoji + ": " + TTF_GetError());
        return nullptr;
    }
    emoji_sources_[emoji] = surface;
    return surface;
}

// The size is in the key, so an emoji shown at two sizes has two textures, both scaled from the
// one source, which emoji_sources_ owns and which is not freed here.
const TextureCache::Entry* SdlCanvas::glyph_texture(const std::string& emoji, int w, int h) {
    std::string key = emoji + '\0' + std::to_string(w) + 'x' + std::to_string(h);
    if (const auto* hit = glyphs_.find(key)) return hit;
    SDL_Surface* source = emoji_source(emoji);
    if (!source) return nullptr;
    SDL_Surface* scaled = scale_surface(source, w, h);
    SDL_Texture* texture = scaled ? SDL_CreateTextureFromSurface(renderer_, scaled) : nullptr;
    if (scaled) SDL_FreeSurface(scaled);
    if (!texture) {
        log_once("cannot scale the picture " + emoji + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++glyph_scalings_;
    return glyphs_.insert(key, {texture, w, h});
}

void SdlCanvas::glyph(std::string_view emoji, engine::Rect box, std::uint8_t alpha) {
    if (emoji.empty() || alpha == 0 || box_.scale <= 0 || box.w <= 0 || box.h <= 0) return;
    std::string name(emoji);
    SDL_Surface* source = emoji_source(name);
    if (!source || source->w <= 0 || source->h <= 0) return;
    engine::Rect p = box_.to_pixels(box);
    // The smaller ratio keeps the proportions and fits both ways: a 136 x 128 picture in a 64 x 64
    // box gives 0.47, so 64 x 60, placed 2 pixels down.
    float fit = std::min(p.w / float(source->w), p.h / float(source->h));
    int w = std::max(1, int(std::lround(float(source->w) * fit)));
    int h = std::max(1, int(std::lround(float(source->h) * fit)));
    const auto* entry = glyph_texture(name, w, h);
    if (!entry) return;
    SDL_Rect dst{int(std::lround(p.x + (p.w - float(w)) / 2)), int(std::lround(p.y + (p.h - float(h)) / 2)),
                 w, h};
    renderer_draws();
    SDL_SetTextureAlphaMod(entry->texture, alpha);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
}

}  // namespace platform
