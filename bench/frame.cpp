// What one frame costs to draw with the software renderer at 720 x 1280: a busy synthetic
// frame of 500 texts and pictures, and the game's own opening frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Managers/Game.h"
#include "engine/Node.h"
#include "platform/Offscreen.h"

namespace {

// 250 texts and 250 pictures, the way a full screen of plots, prices and timers looks.
class BusyScene : public engine::Node {
public:
    BusyScene() : Node("busy") {
        const char* pictures[] = {"🍅", "🥕", "🌽", "🍓", "🥔", "🥚", "🐑", "🥛", "🏭", "💎"};
        for (int i = 0; i < 250; ++i) {
            items_.push_back(
                {pictures[i % 10], "lvl. " + std::to_string(i % 40), float(i % 10) * 72, float(i / 10) * 51});
        }
    }
    void draw(engine::Canvas& c) override {
        for (const auto& it : items_) {
            c.fill_rounded_rect({it.x + 2, it.y + 2, 68, 47}, 8, {90, 120, 60, 255});
            c.glyph(it.picture, {it.x + 4, it.y + 2, 32, 32});
            c.text(it.label, {it.x + 36, it.y + 20, 34, 30}, 14, {255, 255, 255, 255});
        }
    }

private:
    struct Item {
        std::string picture;
        std::string label;
        float x, y;
    };
    std::vector<Item> items_;
};

void headless() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_BusyFrame(benchmark::State& state) {
    headless();
    engine::SceneTree tree;
    tree.root().make_child<BusyScene>();
    tree.start();
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.render(tree);  // fill the caches, as every frame after the first finds them
    for (auto _ : state) renderer.render(tree);
    state.counters["draws"] = 500;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

void BM_GameFrame(benchmark::State& state) {
    headless();
    orvik::Game game(orvik::GameServices{});
    game.start();
    game.frame(1.0 / 60);
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.render(game.tree());
    for (auto _ : state) renderer.render(game.tree());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
