// The SDL canvas drawing for real: shapes, text and pictures in screenshots, and its caches.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "platform/EnvGuard.h"
#include "platform/Frame.h"
#include "platform/Letterbox.h"
#include "platform/Offscreen.h"
#include "platform/SdlCanvas.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;

// A node that draws whatever the test gives it.
class Sketch : public engine::Node {
public:
    // Keeps the function for as long as the node lives. A lambda may capture test locals by
    // reference, as `blue` is captured below, because shoot() draws and drops the tree before it
    // returns.
    explicit Sketch(std::function<void(engine::Canvas&)> paint) : Node("sketch"), paint_(std::move(paint)) {}
    void draw(engine::Canvas& c) override { paint_(c); }

private:
    std::function<void(engine::Canvas&)> paint_;
};

// A PNG read back, to look at its pixels.
class Picture {
public:
    // Converts whatever format the PNG loads as to 32-bit ARGB, since at() reads the pixels as
    // such words. A file that cannot be loaded leaves surface_ null, so check ok() before calling
    // w(), h(), at() or count().
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }
    Color at(int x, int y) const {
        // The pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit
        // words. A pixel of 0xFF1E3CC8 comes apart as red 30, green 60, blue 200, alpha 255.
        // Nothing checks the range: x and y must lie inside the picture.
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
    // How many pixels in the rectangle satisfy `test`.
    int count(Rect r, const std::function<bool(Color)>& test) const {
        int n = 0;
        // The far edges are excluded: {60, 100, 600, 200} visits x 60 to 659 and y 100 to 299,
        // which is 120000 pixels.
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) n += test(at(x, y));
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class OffscreenCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "orvik-canvas-XXXXXX").string();
        // mkdtemp writes the folder's unique name over the X's, so it needs a writable buffer and
        // not a string literal.
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Puts the paint in a one-node scene, renders that to a PNG and returns its path. The checks
    // here are non-fatal, so a path comes back even after a failure, and the tests assert on
    // Picture::ok() before reading pixels. TearDown deletes the file, so it has to be read within
    // the same test.
    std::string shoot(std::function<void(engine::Canvas&)> paint) {
        engine::SceneTree tree;
        tree.root().make_child<Sketch>(std::move(paint));
        tree.start();
        std::string path = (dir_ / "shot.png").string();
        platform::OffscreenRenderer renderer;
        EXPECT_TRUE(renderer.ok());
        EXPECT_TRUE(renderer.save_png(tree, path));
        return path;
    }

    // Members are initialised when the fixture is constructed, so the drivers are chosen before
    // shoot() creates a renderer and SDL looks at these variables.
    testenv::ScopedEnv video_{"SDL_VIDEODRIVER", "offscreen"};
    testenv::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    fs::path dir_;
};

// A threshold instead of an exact colour, because smoothed letter edges mix the ink with the white
// behind it. Full ink is 20 in each channel; edge pixels count up to 89.
bool dark(Color c) {
    return c.r < 90 && c.g < 90 && c.b < 90;
}
bool tomato_red(Color c) {
    return c.r > 170 && c.g < 110 && c.b < 110;
}

TEST_F(OffscreenCanvas, ScreenshotShowsTextAndAPicture) {
    auto path = shoot([](engine::Canvas& c) {
        c.fill_rect({60, 100, 600, 200}, {255, 255, 255, 255});
        c.text("Orvik farm", {60, 100, 600, 200}, 64, {20, 20, 20, 255});
        c.glyph("🍅", {260, 500, 200, 200});
    });
    Picture pic(path);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.w(), engine::LOGICAL_WIDTH);
    ASSERT_EQ(pic.h(), engine::LOGICAL_HEIGHT);

    // The text box holds 120000 pixels, so the ink has to cover more than 2000 of them and less
    // than 60000. The lower bound catches missing text, the upper one a solid block drawn in place
    // of letters.
    int ink = pic.count({60, 100, 600, 200}, dark);
    EXPECT_GT(ink, 2000) << "the text left no ink";
    EXPECT_LT(ink, 600 * 200 / 2) << "the text box is not a filled block";
    // Centring a 64 px line in 200 px leaves about (200 - 64) / 2 = 68 px free above it, so the
    // first 20 rows must be clear with room to spare. Text set at the top of the box could reach
    // into them.
    EXPECT_EQ(pic.count({60, 100, 600, 20}, dark), 0) << "a 64 px line stays in the middle of a 200 px box";

    EXPECT_GT(pic.count({260, 500, 200, 200}, tomato_red), 4000) << "no tomato drawn";
    EXPECT_EQ(pic.at(10, 1270), platform::BACKGROUND) << "the rest is the ground";
}

TEST_F(OffscreenCanvas, ShapesFillWhereTheyShould) {
    const Color blue{30, 60, 200, 255};
    auto path = shoot([&](engine::Canvas& c) {
        c.fill_rounded_rect({100, 100, 200, 100}, 40, blue);
        c.fill_circle({500, 150}, 50, blue);
        c.line({100, 400}, {600, 400}, 10, blue);
        c.stroke_rect({100, 600, 300, 200}, 8, blue);
        c.fill_rect({400, 900, 100, 100}, {255, 0, 0, 128});  // half see-through over the ground
    });
    Picture pic(path);
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.at(200, 150), blue) << "rounded rectangle centre";
    // The corner's arc is centred on (140, 140) with radius 40. The point (102, 102) is 38 away on
    // both axes, about 54 in a straight line, and so lies outside it. At x 200, between the two
    // arcs, the fill starts right at the top edge.
    EXPECT_EQ(pic.at(102, 102), platform::BACKGROUND) << "its corner is cut round";
    EXPECT_EQ(pic.at(200, 102), blue) << "its straight edge is not";
    EXPECT_EQ(pic.at(500, 150), blue) << "circle centre";
    // The offset from the centre is 45 on both axes, about 64 in a straight line, which is past
    // the radius of 50 although the point is inside the circle's 100 px box.
    EXPECT_EQ(pic.at(455, 105), platform::BACKGROUND) << "outside the circle, inside its box";
    // A width of 10 spreads to both sides of y 400, roughly 395 to 405, so row 398 is covered and
    // row 410 is not.
    EXPECT_EQ(pic.at(350, 398), blue) << "a wide line is wide";
    EXPECT_EQ(pic.at(350, 410), platform::BACKGROUND);
    EXPECT_EQ(pic.at(102, 700), blue) << "the frame's edge";
    EXPECT_EQ(pic.at(250, 700), platform::BACKGROUND) << "the frame's inside is left alone";
    // Red at alpha 128 adds only about 128 to the red channel and nothing to green. Red above 150
    // and green above 40 therefore need a share of the ground underneath.
    Color mixed = pic.at(450, 950);
    EXPECT_GT(mixed.r, 150);
    EXPECT_GT(mixed.g, 40) << "alpha blends with what is below";
}

// Draws through an SdlCanvas onto a surface the test owns, so both the canvas's counters and the
// resulting pixels can be read. The surface is 1440 by 2560, twice the logical 720 by 1280, which
// leaves room for drawing at scale 2.
class CanvasCache : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1440, 2560, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface_);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        canvas_ = std::make_unique<platform::SdlCanvas>(renderer_);
        // Both fonts are required up front, because the tests below count how often text and
        // pictures are rendered, and without a font there would be nothing to count.
        ASSERT_TRUE(canvas_->has_text_font());
        ASSERT_TRUE(canvas_->has_emoji_font());
    }
    void TearDown() override {
        // The order matters: the canvas goes first because its cached textures belong to the
        // renderer, then the renderer because it draws into the surface, and the surface last.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::SdlCanvas> canvas_;
};

TEST_F(CanvasCache, APictureIsScaledOncePerDrawnSize) {
    // Fifty different positions at one size: where a picture is drawn must not be part of what the
    // cache looks up, or this would count 50 scalings.
    for (int i = 0; i < 50; ++i) canvas_->glyph("🌽", {float(i * 10), 100, 64, 64});
    EXPECT_EQ(canvas_->glyph_scalings(), 1);
    // A new size of a known picture and a new picture at a known size each cost one scaling, which
    // brings the total from 1 to 3.
    canvas_->glyph("🌽", {0, 300, 128, 128});
    canvas_->glyph("🥕", {0, 500, 64, 64});
    EXPECT_EQ(canvas_->glyph_scalings(), 3);
    // Alternating the two pictures shows that drawing one does not push the other out. The alpha
    // runs from 0 to 190 in steps of 10, so a cache keyed on alpha would add entries here.
    for (int i = 0; i < 20; ++i) {
        canvas_->glyph("🌽", {0, 300, 128, 128}, std::uint8_t(i * 10));  // fading reuses the texture
        canvas_->glyph("🥕", {0, 500, 64, 64});
    }
    EXPECT_EQ(canvas_->glyph_scalings(), 3);
    EXPECT_EQ(canvas_->cached_glyphs(), 3u);
}

TEST_F(CanvasCache, TextIsRenderedOncePerTextSizeAndColour) {
    for (int i = 0; i < 30; ++i) canvas_->text("300", {0, 0, 200, 50}, 30, {0, 0, 0, 255});
    EXPECT_EQ(canvas_->text_renders(), 1);
    canvas_->text("300", {0, 0, 200, 50}, 30, {0, 0, 0, 100});  // only the alpha differs
    EXPECT_EQ(canvas_->text_renders(), 1);
    // Three changes, one at a time, to the first call: the colour, then the size, then the string.
    // Together with the original render that makes 4.
    canvas_->text("300", {0, 0, 200, 50}, 30, {255, 0, 0, 255});
    canvas_->text("300", {0, 0, 200, 50}, 40, {0, 0, 0, 255});
    canvas_->text("301", {0, 0, 200, 50}, 30, {0, 0, 0, 255});
    EXPECT_EQ(canvas_->text_renders(), 4);
}

TEST_F(CanvasCache, ChangingCountdownsDoNotGrowTheCacheWithoutBound) {
    // 5000 different strings would leave 5000 entries if none were dropped. The test fixes the
    // limit at 1024 but not which entries have to go.
    for (int i = 0; i < 5000; ++i) canvas_->text(std::to_string(i), {0, 0, 200, 50}, 24, {0, 0, 0, 255});
    EXPECT_LE(canvas_->cached_texts(), 1024u);
}

TEST_F(CanvasCache, HiDpiRendersTextAtThePixelSizeAndMeasuresInLogicalUnits) {
    // The letterbox is given as x offset, y offset and scale. If the measurement came back in
    // pixels, the width at scale 2 would be double that at scale 1, a gap of more than 60 and far
    // past the tolerance of 3. The small tolerances allow for font metrics that do not scale
    // exactly.
    canvas_->set_letterbox({0, 0, 1});
    engine::Vec2 at1 = canvas_->measure_text("Harvest", 32);
    canvas_->set_letterbox({0, 0, 2});
    engine::Vec2 at2 = canvas_->measure_text("Harvest", 32);
    EXPECT_NEAR(at1.x, at2.x, 3);
    EXPECT_NEAR(at1.y, at2.y, 2);
    EXPECT_GT(at1.x, 60);

    // Drawn at scale 2, the text's ink is twice as tall in pixels as at scale 1: it was
    // rendered at 64 px, not a 32 px texture stretched.
    auto ink_height = [&](float scale) {
        canvas_->set_letterbox({0, 0, scale});
        // Wipes the surface to white first, so that the letter from the previous scale is not
        // measured again.
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
        canvas_->text("H", {0, 0, 200, 100}, 32, {0, 0, 0, 255}, engine::HAlign::Left, engine::VAlign::Top);
        SDL_RenderPresent(renderer_);
        int top = -1, bottom = -1;
        for (int y = 0; y < 400; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                        y * surface_->pitch);
            // The low byte is the blue channel: 255 on the white ground and 0 in black ink, so
            // below 100 means ink. One such pixel settles the row, hence the break. The 400 by 400
            // area scanned holds the whole text box even at scale 2, where it is 400 by 200.
            for (int x = 0; x < 400; ++x)
                if ((row[x] & 0xFF) < 100) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        }
        // Both rows are inclusive, hence the + 1. With no ink at all this gives 1, which the check
        // for more than 15 rejects.
        return bottom - top + 1;
    };
    int h1 = ink_height(1);
    int h2 = ink_height(2);
    EXPECT_GT(h1, 15);
    EXPECT_NEAR(h2, 2 * h1, 2);
}

TEST_F(CanvasCache, AMissingPictureDrawsNothingAndSaysSoOnce) {
    engine::LogCapture log;
    for (int i = 0; i < 10; ++i) canvas_->glyph("q", {0, 0, 64, 64});
    // 0xF0 opens a four-byte UTF-8 sequence, and two of the four bytes are missing. The explicit
    // length passes exactly these two bytes. The canvas must treat this as one more missing
    // picture and log it.
    canvas_->glyph(std::string("\xF0\x9F", 2), {0, 0, 64, 64});  // cut-off UTF-8
    EXPECT_EQ(canvas_->glyph_scalings(), 0);
    EXPECT_EQ(log.count("canvas: no picture for \"q\""), 1);
    // One message for the ten draws of "q" and one for the cut-off string: the silence after the
    // first message applies per picture, not to the whole canvas.
    EXPECT_EQ(log.count("canvas: no picture for"), 2);
}

TEST(CanvasFonts, MissingFontFilesStillDrawShapes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    {
        // The inner block ends the canvas's life before the renderer it draws with is destroyed
        // below.
        engine::LogCapture log;
        platform::SdlCanvas canvas(renderer, {"/nonexistent/font.ttf", "/nonexistent/emoji.ttf"});
        EXPECT_FALSE(canvas.has_text_font());
        EXPECT_FALSE(canvas.has_emoji_font());
        EXPECT_TRUE(log.contains("the text font /nonexistent/font.ttf"));
        EXPECT_TRUE(log.contains("the picture font /nonexistent/emoji.ttf"));
        // Without fonts these calls must draw nothing and return, and measuring must give zero.
        // The fill after them shows that the canvas still works.
        canvas.text("hello", {0, 0, 100, 100}, 20, {0, 0, 0, 255});
        canvas.glyph("🍅", {0, 0, 100, 100});
        EXPECT_EQ(canvas.measure_text("hello", 20), (engine::Vec2{0, 0}));
        canvas.fill_rect({0, 0, 10, 10}, {1, 2, 3, 255});
        SDL_RenderPresent(renderer);
        // The fill covers the first pixel, so its colour must be there once the present has
        // carried out the queued drawing. The mask leaves out the alpha byte.
        EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0] & 0xFFFFFF, 0x010203u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// In a wide window the bars stay black, whatever reaches past the logical space; and a
// rounded shape at a scale that leaves its corners fractional has no gap in its rows.
TEST(CanvasFills, LetterboxedDrawingStaysInsideAndRoundedRowsAreWhole) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 900, 500, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_TRUE(renderer) << SDL_GetError();
    // Black everywhere to begin with, so any other colour found on the bars was put there by the
    // canvas.
    SDL_FillRect(surface, nullptr, 0);
    // The height decides the scale: 500 / 1280 = 0.390625, against 900 / 720 = 1.25. The space is
    // then 281.25 px wide and starts at x 309.375, so with rounding the picture covers columns 309
    // to 590.
    const platform::Letterbox box = platform::fit_logical(900, 500);
    {
        platform::SdlCanvas canvas(renderer);
        canvas.set_letterbox(box);
        // Runs from x -100 to 820 in a space of 0 to 720, so unclipped it would colour both bars.
        // The circle after it reaches x 780 and tests the right bar with a curved edge.
        canvas.fill_rect({-100, 1200, 920, 200}, {40, 160, 40, 255});  // a hedge wider than the space
        canvas.fill_circle({700, 1270}, 80, {40, 160, 40, 255});
        // A radius of 13.7 becomes about 5.35 px at this scale, so the arcs do not end on a pixel
        // boundary.
        canvas.fill_rounded_rect({100, 100, 300, 200}, 13.7f, {250, 240, 200, 255});
        SDL_RenderPresent(renderer);
    }
    auto px = [&](int x, int y) {
        // Indexing by width relies on rows without padding, which holds here because 900 pixels of
        // 4 bytes already end on a 4-byte boundary.
        return static_cast<const Uint32*>(surface->pixels)[y * 900 + x] & 0xFFFFFF;
    };
    int left = int(std::lround(box.offset_x)), right = int(std::lround(box.offset_x + 720 * box.scale));
    int on_bars = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 900; ++x) on_bars += (x < left || x >= right) && px(x, y) != 0;
    EXPECT_EQ(on_bars, 0);
    // The rows level with the corners' centres and below them are full width.
    engine::Rect r = box.to_pixels(engine::Rect{100, 100, 300, 200});
    // The rectangle maps to x 348.4 to 465.6, so its columns are 348 to 465. Testing 349 and 464
    // stays one pixel inside both edges.
    int x0 = int(std::lround(r.x)) + 1, x1 = int(std::lround(r.x + r.w)) - 2;
    // Picks the first row whose pixel centre is level with or below the corner's centre: 39 + 5.35
    // - 0.5 = 43.85, rounded up to 44. The scan ends at the middle of the shape, so it covers rows
    // 44 to 77.
    int y_from = int(std::ceil(std::lround(r.y) + 13.7f * box.scale - 0.5f)), y_to = int(r.y + r.h / 2);
    int gaps = 0;
    for (int y = y_from; y < y_to; ++y) gaps += px(x0, y) == 0 || px(x1, y) == 0;
    EXPECT_EQ(gaps, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Fills written straight into the surface, opaque or blended, must look exactly like SDL's
// own, also where a shape hangs over the edge.
TEST(CanvasFills, DirectFillsMatchTheRenderersOwn) {
    // Clearing first gives both runs the same ground. The shapes then cover the cases that could
    // round or clip differently: overhangs on the left, the right and the bottom, a circle centred
    // on the corner, fractional sizes, and two see-through fills.
    auto paint = [](engine::Canvas& c) {
        c.clear({10, 20, 30, 255});
        c.fill_rect({-40, 100, 200, 50}, {200, 0, 0, 255});
        c.fill_rect({650, 1200, 200, 200}, {0, 200, 0, 255});
        c.fill_rounded_rect({100, 300, 333.3f, 120.6f}, 25, {250, 240, 200, 255});
        c.fill_circle({0, 0}, 60, {0, 0, 255, 255});
        c.fill_circle({400, 700}, 33.3f, {255, 255, 0, 255});
        c.fill_rounded_rect({500, 500, 100, 100}, 20, {255, 255, 255, 120});
        c.fill_rect({0, 0, 720, 1280}, {10, 14, 30, 150});  // the dimming behind menus, over everything
    };
    std::vector<std::vector<Uint32>> results;
    // The renderer's own drawing comes first, so results[0] is the reference and results[1] the
    // direct version.
    for (bool direct : {false, true}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        {
            platform::SdlCanvas canvas(renderer);
            // The direct target is the very surface the renderer draws into, and it is set before
            // anything is painted, so the two runs differ in nothing else.
            if (direct) canvas.set_direct_target(surface);
            paint(canvas);
            SDL_RenderPresent(renderer);
        }
        auto* px = static_cast<const Uint32*>(surface->pixels);
        // Copies the pixels out while the surface still exists; both it and the renderer are
        // released before the comparison.
        results.emplace_back(px, px + 720 * 1280);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    int differing = 0;
    for (std::size_t i = 0; i < results[0].size(); ++i) differing += results[0][i] != results[1][i];
    // Equality is exact here, even for the blended fills, while the test of blends further down
    // allows one step per channel.
    EXPECT_EQ(differing, 0);
}

// The same paint drawn by SDL's renderer and straight into the surface, on a surface that
// starts with every byte value in every channel (alpha too) rather than one flat colour.
struct TwoWays {
    std::vector<Uint32> sdl, direct;
};

TwoWays paint_both_ways(const std::function<void(engine::Canvas&)>& paint) {
    TwoWays out;
    for (bool direct : {false, true}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        // ADD_FAILURE is used because GoogleTest's fatal ASSERT macros need a function returning
        // void. The early return leaves at least one of the two pictures empty.
        if (!renderer) {
            ADD_FAILURE() << "no software renderer: " << SDL_GetError();
            SDL_FreeSurface(surface);
            return out;
        }
        auto* px = static_cast<Uint32*>(surface->pixels);
        // The multiplication wraps at 32 bits, which is well defined for unsigned values. As the
        // factor is odd, no two of the 921600 pixels start out equal, and both passes get the same
        // pattern.
        for (Uint32 i = 0; i < 720u * 1280u; ++i) px[i] = i * 2654435761u;
        {
            platform::SdlCanvas canvas(renderer);
            if (direct) canvas.set_direct_target(surface);
            paint(canvas);
            SDL_RenderPresent(renderer);
        }
        (direct ? out.direct : out.sdl).assign(px, px + 720 * 1280);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    return out;
}

// Pixels where some channel of the two differs by more than `tolerance`.
int pixels_apart(const TwoWays& t, int tolerance) {
    // A picture that is missing on one side gives -1, which fails the callers' comparison with 0
    // and keeps the loop from reading past the shorter one.
    if (t.sdl.size() != t.direct.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < t.sdl.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            int a = int((t.sdl[i] >> shift) & 0xFF), b = int((t.direct[i] >> shift) & 0xFF);
            // With a tolerance of 1, 0xFF102030 and 0xFF102230 are apart because green differs by
            // 2. The break counts such a pixel once, however many channels differ.
            if (std::abs(a - b) > tolerance) {
                ++n;
                break;
            }
        }
    return n;
}

// See-through fills written straight into the surface must blend as SDL's renderer does
// (within one step a channel): over any background, at every alpha, at widths that do not
// fill the wide loop, over the edges, and inside opaque shapes, where the canvas works
// out the one resulting colour instead of blending each pixel.
TEST(CanvasFills, DirectBlendsMatchTheRenderersOwn) {
    struct Case {
        const char* what;
        std::function<void(engine::Canvas&)> paint;
    };
    const std::vector<Case> cases = {
        {"over a background of every value",
         [](engine::Canvas& c) {
             const Uint8 alphas[] = {1, 2, 64, 127, 128, 200, 245, 254};
             // Eight columns, one per alpha, 80 px wide and 88 px apart; the last ends at x 706.
             // The alphas include both ends just short of invisible and opaque, and the values on
             // either side of half.
             for (int i = 0; i < 8; ++i) {
                 c.fill_rect({float(10 + 88 * i), 10, 80, 300}, {250, 3, 128, 255});
                 c.fill_rect({float(10 + 88 * i), 320, 80, 300}, {0, 255, 77, alphas[i]});
                 c.fill_rect({float(10 + 88 * i), 630, 80, 300}, {255, 255, 255, alphas[i]});
             }
         }},
        {"narrow, odd and clipped",
         [](engine::Canvas& c) {
             // Strips 1 to 9 px wide, starting at x 20, 37 and so on up to 156, so that leftover
             // pixels at the end of a row get blended as well.
             for (int w = 1; w <= 9; ++w)
                 c.fill_rect({float(3 + 17 * w), 100, float(w), 40}, {200, 100, 50, 99});
             // Of this 40 by 40 square, 27 by 33 px remain after clipping at the top left. The
             // next one keeps 17 by 17 at the bottom right.
             c.fill_rect({-13, -7, 40, 40}, {90, 60, 30, 170});
             c.fill_rect({703, 1263, 40, 40}, {90, 60, 30, 170});
             c.fill_rounded_rect({650, 40, 100, 70.5f}, 21, {30, 200, 90, 131});
             c.fill_circle({360, 1280}, 45.5f, {255, 0, 0, 33});
         }},
        {"a bordered panel's face over its border",
         [](engine::Canvas& c) {
             c.clear({118, 170, 84, 255});
             c.fill_rect({0, 0, 720, 1280}, {16, 12, 8, 170});
             c.fill_rounded_rect({24, 70, 672, 1130}, 18, {139, 94, 52, 255});
             // The face lies 4 px inside the border shape, wholly over one opaque colour, and
             // blending over that gives one colour again. The next fill repeats the step on top of
             // that result.
             c.fill_rounded_rect({28, 74, 664, 1122}, 14, {250, 240, 214, 245});
             c.fill_rounded_rect({40, 90, 200, 100}, 12, {10, 10, 200, 100});  // again inside the face
             c.fill_circle({400, 400}, 50, {0, 0, 0, 255});
             c.fill_circle({400, 400}, 49.3f, {255, 255, 0, 77});
         }},
        {"see-through shapes reaching past the opaque one below",
         [](engine::Canvas& c) {
             c.fill_rect({100, 100, 200, 200}, {20, 40, 60, 255});
             // Only the part up to x 300 and y 250 lies over the flat colour. From x 300 to 350
             // the varied starting pattern is below, so one colour worked out in advance would be
             // wrong there.
             c.fill_rect({150, 150, 200, 100}, {200, 0, 0, 128});
             c.fill_rounded_rect({400, 400, 200, 200}, 40, {20, 40, 60, 255});
             c.fill_rect({400, 400, 200, 200}, {0, 200, 0, 128});  // covers the rounded corners too
         }},
        {"something drawn between the opaque shape and the see-through one",
         [](engine::Canvas& c) {
             c.fill_rect({100, 100, 400, 400}, {20, 40, 60, 255});
             // The line breaks up the flat area. A later fill that still assumed the plain colour
             // underneath would wipe the line out instead of tinting it; the text further down
             // checks the same thing.
             c.line({100, 300}, {500, 300}, 30, {255, 255, 255, 255});
             c.fill_rect({120, 120, 360, 360}, {200, 0, 0, 128});
             c.fill_rect({100, 600, 400, 400}, {20, 40, 60, 255});
             c.text("hello", {100, 600, 400, 400}, 90, {255, 255, 255, 255});
             c.fill_rect({120, 620, 360, 360}, {0, 0, 200, 128});
         }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        TwoWays t = paint_both_ways(tc.paint);
        // Has to be fatal, because the last check reads t.sdl[0].
        ASSERT_FALSE(t.sdl.empty());
        EXPECT_EQ(pixels_apart(t, 1), 0);
        // Two pictures of one uniform colour would also agree, so this makes sure the paint
        // produced something worth comparing.
        EXPECT_NE(t.sdl, std::vector<Uint32>(t.sdl.size(), t.sdl[0])) << "the paint left a flat picture";
    }
}

}  // namespace
