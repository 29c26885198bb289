/*
 * Turns a flying item into a currency coin: the constructor gives the base an empty picture and
 * target, and init fills both from a small table keyed by the currency word.
 */
#include "Plot_nodes/flying_coin.h"

#include "engine/Log.h"

namespace orvik::Items {

namespace {

struct CoinLook {
    const char* type;
    const char* glyph;
    engine::Vec2 counter;  // where the HUD shows that currency, in screen coordinates
};

constexpr CoinLook COINS[] = {
    {"silver", "🥈", {122, 12}},
    {"gold", "🥇", {219, 12}},
    {"gem", "💎", {315, 12}},
};

}  // namespace

flying_coin::flying_coin(Game& /*game*/) : flying_item({}, 0, {}) {
    set_name("flying_coin");
}

bool flying_coin::init(const std::string& type) {
    for (const CoinLook& c : COINS) {
        if (type != c.type) continue;
        // Nothing is written before a match, so an unknown word changes no field.
        coin_type = type;
        texture = c.glyph;
        destination = c.counter;
        animation = "init_anim";
        return true;
    }
    engine::log_line("flying coin of unknown type " + type);
    return false;
}

}  // namespace orvik::Items
