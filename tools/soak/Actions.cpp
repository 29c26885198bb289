// What the random player does, with how often. A feature that lands adds its actions at the
// end of the table: one line and, where the driver's commands do not already cover it, a
// small function.
#include <chrono>
#include <cstdio>
#include <optional>

#include "Bot.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveExport.h"
#include "Managers/ZoneManager.h"
#include "ScriptValues.h"
#include "TreeQuery.h"
#include "engine/controls/Control.h"

namespace soak {
namespace {

// The zones with the level that opens each: the travel buttons offer no other (the zone switch
// itself applies no level test).
const std::vector<std::pair<std::string, int>> ZONES = {{"farm", 1}, {"plane", 13}, {"cave", 28}};
const std::vector<std::string> TOKENS = {"travel_time", "double_production", "production_speed",
                                         "building_speed", "double_money"};
// The bot levels up to this by its last tick, so every zone opens (the cave at 28) in every run.
constexpr int LAST_PLANNED_LEVEL = 50;

// The player record, read straight from the game: a whole dump per action would cost more
// than the play.
const orvik::PlayerData& player(Bot& bot) {
    return bot.sim().game().Global->player_data;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Mostly seconds at a time, sometimes minutes, now and then an hour away.
void wait(Bot& bot) {
    long long n = bot.chance(0.03)  ? bot.uniform(600, 3600)
                  : bot.chance(0.2) ? bot.uniform(30, 600)
                                    : bot.uniform(1, 30);
    bot.command("tick " + std::to_string(n));
    bot.add_ticks(n);
}

// Real frames: animations run and the world's own timer fires the clock every 60.
void frames(Bot& bot) {
    long long n = bot.uniform(1, 120);
    bot.command("frame " + std::to_string(n));
    bot.add_ticks(n / 60);
}

void tap_at(Bot& bot, engine::Vec2 p, const std::string& what) {
    orvik::Game& game = bot.sim().game();
    char where[64];
    std::snprintf(where, sizeof where, " at (%.0f, %.0f)", double(p.x), double(p.y));
    bool taken = game.tree().tap(p);
    game.frame(0);
    bot.note("tap " + what + where + (taken ? "" : ", not taken"));
}

// A finger anywhere on the screen.
void tap_anywhere(Bot& bot) {
    engine::Vec2 p{float(bot.uniform(0, engine::LOGICAL_WIDTH - 1)),
                   float(bot.uniform(0, engine::LOGICAL_HEIGHT - 1))};
    tap_at(bot, p, "the screen");
}

// Where a finger would land on the node: the middle of a control, or for a world object (which
// knows whether a point is its own but not its shape) a point near where it stands, on screen
// and answered by the node; nullopt when there is none.
std::optional<engine::Vec2> tap_point(const engine::Node& node) {
    std::vector<engine::Vec2> tries;
    if (auto* c = dynamic_cast<const engine::Control*>(&node)) {
        if (!c->takes_taps()) return std::nullopt;
        tries.push_back(c->global_rect().center());
    } else {
        engine::Vec2 at = node.global_position();
        for (float dy : {0.f, 24.f, -24.f, 48.f})
            for (float dx : {0.f, 24.f, -24.f, 48.f}) tries.push_back({at.x + dx, at.y + dy});
    }
    for (auto p : tries) {
        bool on_screen = p.x >= 0 && p.y >= 0 && p.x < engine::LOGICAL_WIDTH && p.y < engine::LOGICAL_HEIGHT;
        if (on_screen && node.hit_test(p)) return p;
    }
    return std::nullopt;
}

void collect_tappable(engine::Node& node, std::vector<std::pair<engine::Node*, engine::Vec2>>& out) {
    if (!node.visible() || node.is_queued_for_deletion()) return;
    if (auto p = tap_point(node)) out.push_back({&node, *p});
    for (const auto& child : node.children()) collect_tappable(*child, out);
}

// A finger on something that answers: a plot, a building, a button of an open screen. Picked
// at random among those on top at their point (not under an open screen); the tree is asked
// about the picked ones only, as asking it costs a walk of the whole tree.
void tap_something(Bot& bot) {
    engine::SceneTree& tree = bot.sim().game().tree();
    std::vector<std::pair<engine::Node*, engine::Vec2>> candidates;
    collect_tappable(tree.root(), candidates);
    while (!candidates.empty()) {
        std::size_t i = std::size_t(bot.uniform(0, (long long)candidates.size() - 1));
        auto [node, point] = candidates[i];
        if (sim::is_within(tree.hit(point), node)) return tap_at(bot, point, node->path());
        candidates[i] = candidates.back();
        candidates.pop_back();
    }
    tap_anywhere(bot);
}

void escape(Bot& bot) {
    bool closed = bot.sim().game().close_top_screen();
    bot.sim().game().frame(0);
    bot.note(std::string("escape") + (closed ? "" : ", nothing open"));
}

void switch_zone(Bot& bot) {
    const auto& [zone, level] = bot.pick(ZONES);
    if (player(bot).level >= level) bot.command("call LevelChanger.goto_zone " + quoted(zone));
}

// Levels come faster than by play alone, so that every run reaches the plane and the cave.
void level_up(Bot& bot) {
    long long level = player(bot).level;
    if (level >= 1 + bot.progress() * (LAST_PLANNED_LEVEL - 1)) return;
    long long missing = player(bot).exp_to_next_level - player(bot).current_exp;
    bot.command("call Global.add_exp " + std::to_string(std::max(1LL, missing)));
}

// Pocket money, so a poor run still buys plots and upgrades.
void pocket_money(Bot& bot) {
    long long level = player(bot).level;
    if (player(bot).silver > 1000 * level) return;
    bot.command("call Global.give_money " + std::to_string(500 * level) + " " + std::to_string(5 * level) +
                " " + std::to_string(level));
}

void use_token(Bot& bot) {
    bot.command("call Global.use_token " + quoted(bot.pick(TOKENS)));
}

// What a restart must bring back: the dump without what describes the screen or the moment,
// and without the pause mark of an empty factory slot, which the factory file does not bring
// back (a slot is read back only once a recipe has given it a zone, and choosing a recipe
// clears the mark anyway). The heap worker's running count is not saved either: a restart
// starts its period afresh.
nlohmann::json kept_state(Bot& bot) {
    nlohmann::json state = bot.sim().state();
    state.erase("sounds");
    state.erase("screens");
    for (auto& [id, zone] : state["zones"].items()) {
        zone.erase("compost_timer_worker");
        for (auto& slot : zone["factory_slots"])
            if (slot.value("productID", "").empty()) slot.erase("paused");
    }
    return state;
}

// The first place where two states differ, as a dotted path with both values; "" when they agree.
std::string first_difference(const nlohmann::json& a, const nlohmann::json& b, const std::string& at) {
    if (sim::same_value(a, b)) return "";
    if (a.is_object() && b.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end()) return at + it.key() + " is gone";
            std::string d = first_difference(*it, *other, at + it.key() + ".");
            if (!d.empty()) return d;
        }
        return at + " has new keys";
    }
    if (a.is_array() && b.is_array() && a.size() == b.size())
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::string d = first_difference(a[i], b[i], at + std::to_string(i) + ".");
            if (!d.empty()) return d;
        }
    return at + " " + a.dump() + " became " + b.dump();
}

// Closing the game and starting it again brings back everything it keeps. The game always
// opens on the farm, so the bot goes there first. Each zone's start lets its posted workers
// act on the plots at once; room a factory made in a stack since the last look is used then,
// so the bot lets them act before it takes the state the restart must bring back. A save file imported from
// the build menu (the game's own export) replaces the game at this start: then the game found must be the one
// the file holds, which is checked as any start is, by the invariants.
void restart(Bot& bot) {
    bot.command("call LevelChanger.goto_zone \"farm\"");
    for (orvik::ZoneManager* zone : bot.sim().game().zone_managers()) zone->check_workers_on_command();
    nlohmann::json before = kept_state(bot);
    const bool importing = orvik::save_export::import_pending(bot.sim().files());
    bot.command("restart");
    if (importing) {
        if (orvik::save_export::import_pending(bot.sim().files()))
            bot.fail("the import waiting was not finished");
        bot.note("restart: the imported save file took the game's place");
        return;
    }
    std::string changed = first_difference(before, kept_state(bot), "");
    if (!changed.empty()) bot.fail("restart changed " + changed);
}

void next_day(Bot& bot) {
    using namespace std::chrono;
    year_month_day day{sys_days{2026y / January / 1} + days{++bot.days_passed}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()),
                  unsigned(day.day()));
    bot.command(std::string("date ") + text);
}

void focus(Bot& bot) {
    bot.command("focus");
}

void background(Bot& bot) {
    bot.sim().game().on_background();
    bot.note("to the background");
}

// What the build menu's Build button does: every plot of the shown zone shows its menu, so the
// taps that follow can buy, upgrade and plant.
void build_mode(Bot& bot) {
    bot.command("call Global.open_build_menu_for_each_plot");
}

// The root of the shown zone in the world: /root/World/Farm, /root/World/Plane, /root/World/Cave.
std::string shown_zone_root(Bot& bot) {
    std::string zone = bot.sim().run_line("dump current_zone");
    if (zone == "\"plane\"") return "/root/World/Plane";
    if (zone == "\"cave\"") return "/root/World/Cave";
    return "/root/World/Farm";
}

// The farmer's round: a unit from the compost heap, then a tap on one of the zone's plots
// (fertilise, harvest, or open what the plot offers).
void tend_crops(Bot& bot) {
    const std::string root = shown_zone_root(bot);
    bot.command("tap " + root + "/compost");
    engine::Node* zone = bot.sim().game().tree().get_node(root);
    if (!zone) return;
    std::vector<std::string> plots;
    for (const auto& child : zone->children())
        if (child->name().starts_with("plot_")) plots.push_back(child->name());
    if (!plots.empty()) bot.command("tap " + root + "/" + bot.pick(plots));
}

// The shop building: the shop screen with the goods and the cart, or a waiting client's quest.
void visit_shop(Bot& bot) {
    bot.command("tap " + shown_zone_root(bot) + "/shop");
}

// The factory building: the factory screen with its slots, where the taps that follow choose
// recipes and pause or resume slots (or nothing yet, before the factory is built).
void visit_factory(Bot& bot) {
    bot.command("tap " + shown_zone_root(bot) + "/factory");
}

// On the shop screen: mark every box and send the cart off.
void sell_everything(Bot& bot) {
    bot.command("press /root/World/UI/Shop_UI/Panel/Select_all_Button");
    bot.command("press /root/World/UI/Shop_UI/Panel/Buttons_panel/TextureButton");
}

void toggle_autosell(Bot& bot) {
    bot.command("call Global.toggle_autosell");
}

}  // namespace

const std::vector<Action>& actions() {
    static const std::vector<Action> table = {
        {"wait", 30, wait},
        {"frames", 6, frames},
        {"tap_anywhere", 10, tap_anywhere},
        {"tap_something", 30, tap_something},
        {"escape", 5, escape},
        {"switch_zone", 4, switch_zone},
        {"level_up", 3, level_up},
        {"pocket_money", 3, pocket_money},
        {"use_token", 2, use_token},
        {"restart", 1, restart},
        {"next_day", 1, next_day},
        {"focus", 1, focus},
        {"background", 1, background},
        {"toggle_autosell", 1, toggle_autosell},
        {"build_mode", 3, build_mode},
        {"tend_crops", 12, tend_crops},
        {"visit_shop", 3, visit_shop},
        {"sell_everything", 2, sell_everything},
        {"visit_factory", 3, visit_factory},
    };
    return table;
}

}  // namespace soak
