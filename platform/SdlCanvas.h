#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "platform/Letterbox.h"
#include "platform/TextureCache.h"

namespace platform {

struct FontFiles {
    std::string text = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

// The game's Canvas on an SDL renderer. Drawing maps the logical space through a
// letterbox onto the renderer's real output pixels, and text and glyphs are made at
// that pixel size, so they stay sharp on a HiDPI screen instead of being upscaled.
class SdlCanvas : public engine::Canvas {
public:
    // The renderer stays the caller's and must outlive the canvas.
    explicit SdlCanvas(SDL_Renderer* renderer, const FontFiles& fonts = {});
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Where the logical space lands in the renderer's output pixels. A change of scale
    // drops the cached texts and glyphs, which were made for the old size.
    void set_letterbox(Letterbox box);
    const Letterbox& letterbox() const { return box_; }
    // The surface the renderer draws into, when the canvas may write it directly (a
    // software renderer on a surface of our own): fills then bypass SDL's slow ones. The
    // canvas then relies on drawing onto that renderer through itself only.
    void set_direct_target(SDL_Surface* surface) {
        direct_ = surface;
        direct_covers_ = covers_target();
        last_opaque_.clear();
    }
    // True when clear() paints every pixel of the target, so no bars need blackening first.
    bool covers_target() const;
    // Forgets every cached texture, for when the renderer has lost them (a device reset).
    void drop_textures() {
        texts_.clear();
        glyphs_.clear();
    }

    void clear(engine::Color color) override;
    void fill_rect(engine::Rect r, engine::Color color) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color color) override;
    void stroke_rect(engine::Rect r, float width, engine::Color color) override;
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) override;
    void fill_circle(engine::Vec2 center, float radius, engine::Color color) override;
    void text(std::string_view utf8, engine::Rect box, float size, engine::Color color,
              engine::HAlign h = engine::HAlign::Center, engine::VAlign v = engine::VAlign::Middle) override;
    void glyph(std::string_view emoji, engine::Rect box, std::uint8_t alpha = 255) override;
    engine::Vec2 measure_text(std::string_view utf8, float size) override;

    bool has_text_font() const { return !text_font_bytes_.empty(); }
    bool has_emoji_font() const { return emoji_font_ != nullptr; }

    // Figures for tests and benchmarks.
    std::size_t cached_texts() const { return texts_.size(); }
    std::size_t cached_glyphs() const { return glyphs_.size(); }
    int text_renders() const { return text_renders_; }
    int glyph_scalings() const { return glyph_scalings_; }

private:
    TTF_Font* font_at(int pixel_size);
    SDL_Surface* emoji_source(const std::string& emoji);
    const TextureCache::Entry* text_texture(std::string_view utf8, int pixel_size, engine::Color color,
                                            engine::HAlign h);
    const TextureCache::Entry* glyph_texture(const std::string& emoji, int w, int h);
    void fill_polygon(const std::vector<SDL_FPoint>& outline, engine::Color color);
    void set_color(engine::Color color);
    // Fills whole-pixel rectangles, directly into the target surface when that is allowed.
    void fill_pixel_rects(const SDL_Rect* rects, int count, engine::Color color);
    // Whether every row of the rectangles lies inside the last opaque shape filled directly.
    bool inside_last_opaque(const SDL_Rect* rects, int count) const;
    // Anything the renderer draws may cover the last opaque shape.
    void renderer_draws() { last_opaque_.clear(); }
    // One console line per kind of failure, not one per frame.
    void log_once(const std::string& what);
    float measure_scale() const { return box_.scale > 0 ? box_.scale : 1.0f; }

    SDL_Renderer* renderer_;
    Letterbox box_;
    std::vector<unsigned char> text_font_bytes_;
    std::map<int, TTF_Font*> fonts_;
    TTF_Font* emoji_font_ = nullptr;
    std::map<std::string, SDL_Surface*, std::less<>> emoji_sources_;
    TextureCache texts_{1024};
    TextureCache glyphs_{512};
    std::set<std::string, std::less<>> logged_;
    std::vector<SDL_Rect> spans_;  // reused rows of rounded shapes
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    SDL_Surface* direct_ = nullptr;
    bool direct_covers_ = false;  // covers_target(), kept with the letterbox and the target
    SDL_Rect clip_{0, 0, 0, 0};   // the logical space in output pixels
    // The last shape filled opaque straight into the surface, with its pixel value, while
    // nothing has been drawn since: a see-through fill inside it (a bordered panel's face
    // over its border) is then one colour, worked out once and filled without blending.
    std::vector<SDL_Rect> last_opaque_;
    Uint32 last_opaque_pixel_ = 0;
    bool ttf_ready_ = false;
    int text_renders_ = 0;
    int glyph_scalings_ = 0;
};

}  // namespace platform
