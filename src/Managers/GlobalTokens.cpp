// Boosters: their records, their start, the countdown on the clock and the two immediate cuts.
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/Log.h"

namespace orvik {

namespace {
// The duration is counted in calls of token_timers_func(), which takes 1 off a running timer each
// time.
struct TokenKind {
    const char* name;
    int duration;
};
constexpr TokenKind TOKEN_KINDS[] = {
    {Global::TOKEN_TRAVEL_TIME, 420},      {Global::TOKEN_DOUBLE_PRODUCTION, 360},
    {Global::TOKEN_PRODUCTION_SPEED, 240}, {Global::TOKEN_BUILDING_SPEED, 360},
    {Global::TOKEN_DOUBLE_MONEY, 180},
};

// The three booster records use different keys for one name: "q_" + name for the count, the bare
// name for the timer and name + "_max" for the timer's full length.
std::string count_key(std::string_view name) {
    return "q_" + std::string(name);
}
std::string max_key(std::string_view name) {
    return std::string(name) + "_max";
}
}  // namespace

// 0 stands for an unknown name, and is_token_name() relies on that, so a duration in TOKEN_KINDS
// must stay above 0.
int Global::token_duration(std::string_view name) {
    for (const auto& k : TOKEN_KINDS)
        if (name == k.name) return k.duration;
    return 0;
}

bool Global::is_token_name(std::string_view name) {
    return token_duration(name) > 0;
}

long long Global::check_if_token_available(const std::string& name) const {
    return tokens_quant.get(count_key(name)).value_or(0);
}

long long Global::get_token_timer(std::string_view name) const {
    return tokens_timers.get(name).value_or(0);
}

long long Global::get_token_timer_max(std::string_view name) const {
    return tokens_timers_max.get(max_key(name)).value_or(0);
}

bool Global::check_if_token_active(std::string_view name) const {
    return get_token_timer(name) > 0;
}

bool Global::take_one_token(const std::string& name) {
    long long* count = tokens_quant.find(count_key(name));
    if (!count) {
        engine::log_line("no booster named " + name);
        return false;
    }
    // A booster that is still running is refused before the count is touched, so none is spent on
    // it.
    if (*count <= 0 || get_token_timer(name) > 0) return false;
    *count -= 1;
    return true;
}

// Gives true on success and nothing on refusal; it does not return false.
std::optional<bool> Global::use_token(const std::string& name) {
    if (!is_token_name(name)) {
        engine::log_line("no booster named " + name);
        return std::nullopt;
    }
    if (!take_one_token(name)) return std::nullopt;
    // A name in TOKEN_KINDS needs its entry in tokens_timers too, as the pointer is used directly.
    // take_one_token() has just refused a running timer, so from 0 a travel booster ends at 420,
    // and the maximum is set to the same 420.
    long long* timer = tokens_timers.find(name);
    *timer += token_duration(name);
    tokens_timers_max.set(max_key(name), *timer);
    // These cuts come after the timer is set, because check_for_travel_timers_on_token() acts only
    // while the booster counts as active.
    if (name == TOKEN_BUILDING_SPEED) check_for_building_timers_on_token();
    if (name == TOKEN_TRAVEL_TIME) check_for_travel_timers_on_token();
    check_if_token_timers_should_be_shown.emit();
    token_timers_one_sec_passed.emit();
    game_.SaveLoadManager->Save_player_data();
    return true;
}

void Global::token_timers_func() {
    for (auto& [kind, seconds] : tokens_timers.entries())
        if (seconds > 0) seconds -= 1;
    update_token_timers_build_menu.emit();
}

void Global::check_for_travel_timers_on_token() {
    if (check_if_token_active(TOKEN_TRAVEL_TIME)) player_data.travel_timer_max = TRAVEL_TIME_BOOSTED;
}

void Global::check_for_building_timers_on_token() {
    for (ZoneManager* z : game_.zone_managers()) z->check_build_timers_on_token();
    const long long cut = get_building_time();
    // Countdowns are only ever shortened: with a cut of 5, one at 12 drops to 5 and one at 3
    // stays.
    for (auto& [key, seconds] : building_time_buildings.entries())
        if (seconds > cut) seconds = cut;
}

}  // namespace orvik
