// One frame of the busiest farm view, drawn with the software renderer at 720 x 1280:
// nine owned plots in every state, build mode's menus over all of them and the buildings,
// goods flying to the shop, and the build menu open on top.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Managers/Global.h"
#include "Managers/ZoneManager.h"
#include "Plot_nodes/plotNode.h"
#include "Sim.h"
#include "UI/ScreenOpeners.h"
#include "platform/Offscreen.h"

namespace {

void headless() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Every farm plot bought and built; crops at every stage; two harvests in the air.
void busy_farm(sim::Sim& s) {
    orvik::Game& g = s.game();
    g.Global->player_data.level = 50;
    g.Global->player_data.silver = 10'000'000;
    g.Global->player_data.gold = 10'000;
    g.Global->player_data.gems = 10'000;
    g.Global->check_if_plots_available_for_purchase();
    orvik::ZoneManager& farm = *g.FarmManager;
    for (orvik::PlotObject* p : farm.plot_nodes)
        farm.buy_plot_with_ID(p->plot_ID, p->silver_cost, p->gold_cost, p->gems_cost);
    for (int i = 0; i < 10; ++i) s.run_line("tick");
    int n = 0;
    for (orvik::PlotObject* p : farm.plot_nodes) {
        if (n++ % 4 != 0) g.Global->plant_crop(orvik::Zone::FARM, p->plot_ID, "p_tomato");
    }
    for (int i = 0; i < 12; ++i) farm.add_compost();
    for (orvik::PlotObject* p : farm.plot_nodes) farm.add_compost_to_plot(p->plot_ID);
    s.run_line("tick 3");
    for (orvik::PlotObject* p : farm.plot_nodes) farm.add_compost_to_plot(p->plot_ID);
    s.run_line("tick 3");
    // Two ripe plots harvested twice over: four goods on their way, frozen mid-flight.
    int harvested = 0;
    for (orvik::PlotObject* p : farm.plot_nodes)
        if (farm.get_plot_data_by_ID(p->plot_ID)->plot_state == orvik::PLOT_STATE::HARVESTABLE &&
            harvested < 2) {
            farm.harvest_crop(p->plot_ID, 2);
            ++harvested;
        }
    UI::open_build_menu_for_each_plot(g);
    g.frame(0);
    UI::open_build_menu(g);
    g.frame(0);
}

void BM_BusyFarmFrame(benchmark::State& state) {
    headless();
    sim::SimOptions options;
    options.memory = true;
    options.seed = 1;
    sim::Sim s(options);
    busy_farm(s);
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.render(s.game().tree());  // the caches fill once, as in play
    for (auto _ : state) renderer.render(s.game().tree());
    state.counters["plot_menus"] = static_cast<double>(s.game().tree().get_nodes_in_group("plots_UI").size());
}
BENCHMARK(BM_BusyFarmFrame)->Unit(benchmark::kMillisecond);

// The same view without the build menu over it: build mode itself is what the player sees most.
void BM_BuildModeFrame(benchmark::State& state) {
    headless();
    sim::SimOptions options;
    options.memory = true;
    options.seed = 1;
    sim::Sim s(options);
    busy_farm(s);
    s.run_line("press /root/World/UI/build_menu/Panel/Close_Button");
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.render(s.game().tree());
    for (auto _ : state) renderer.render(s.game().tree());
}
BENCHMARK(BM_BuildModeFrame)->Unit(benchmark::kMillisecond);

// The fresh farm as the game opens on it, for comparison.
void BM_FreshFarmFrame(benchmark::State& state) {
    headless();
    sim::SimOptions options;
    options.memory = true;
    options.seed = 1;
    sim::Sim s(options);
    platform::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.render(s.game().tree());
    for (auto _ : state) renderer.render(s.game().tree());
}
BENCHMARK(BM_FreshFarmFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
