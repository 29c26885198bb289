/*
 * Rolls chest items from whole numbers of 0 to 100: one picks money or a booster, a second picks
 * which, and a further draw sets the amount. The chances are laid end to end as ranges, so
 * changing one shifts the ranges after it.
 */
#include "Chests/Loot.h"

namespace orvik::Chests {

namespace {
// Whether c lies strictly between the two bounds.
bool inside(int c, int low, int high) {
    return low < c && c < high;
}
}  // namespace

const char* generate_money(int c) {
    constexpr int GOLD_FROM = MONEY_SILVER_CHANCE;
    constexpr int GEMS_FROM = GOLD_FROM + MONEY_GOLD_CHANCE;
    // Gold is 41 to 74 and gems 76 to 99; 0 to 40, 75 and 100 are silver.
    if (inside(c, GOLD_FROM, GEMS_FROM)) return ID_MONEY_GOLD;
    if (inside(c, GEMS_FROM, GEMS_FROM + MONEY_GEMS_CHANCE)) return ID_MONEY_GEMS;
    return ID_MONEY_SILVER;  // also every bound
}

const char* generate_token(int c) {
    constexpr int DOUBLE_PROD_FROM = TOKEN_TRAVEL_CHANCE;
    constexpr int SPEED_PROD_FROM = DOUBLE_PROD_FROM + TOKEN_DOUBLE_PROD_CHANCE;
    constexpr int BUILD_FROM = SPEED_PROD_FROM + TOKEN_SPEED_PROD_CHANCE;
    constexpr int DOUBLE_MONEY_FROM = BUILD_FROM + TOKEN_BUILD_CHANCE;
    // The four ranges are 31 to 44, 46 to 59, 61 to 89 and 91 to 99 in turn; the rest is travel
    // time.
    if (inside(c, DOUBLE_PROD_FROM, SPEED_PROD_FROM)) return ID_TOKEN_DOUBLE_PROD;
    if (inside(c, SPEED_PROD_FROM, BUILD_FROM)) return ID_TOKEN_SPEED_PROD;
    if (inside(c, BUILD_FROM, DOUBLE_MONEY_FROM)) return ID_TOKEN_BUILD;
    if (inside(c, DOUBLE_MONEY_FROM, DOUBLE_MONEY_FROM + TOKEN_DOUBLE_MONEY_CHANCE))
        return ID_TOKEN_DOUBLE_MONEY;
    return ID_TOKEN_TRAVEL;  // also every bound
}

LootItem generate_item(const Draw& random, int level) {
    LootItem item{ID_MONEY_SILVER, 1};
    const int a = random(0, 100);
    const int c = random(0, 100);
    // An a of 0, 60 or 100 keeps the single silver. A level below 1 counts as 1, and level 3 pays
    // 50 to 450.
    if (inside(a, 0, MONEY_CHANCE)) {
        item.id = generate_money(c);
        item.amount = random(MONEY_AMOUNT_MIN, MONEY_AMOUNT_MAX * (level < 1 ? 1 : level));
    } else if (inside(a, MONEY_CHANCE, MONEY_CHANCE + TOKEN_CHANCE)) {
        item.id = generate_token(c);
        item.amount = random(TOKEN_AMOUNT_MIN, TOKEN_AMOUNT_MAX);
    }
    return item;
}

bool is_money(std::string_view id) {
    return id == ID_MONEY_SILVER || id == ID_MONEY_GOLD || id == ID_MONEY_GEMS;
}

// An id that is not money sets all three amounts to 0.
void money_amounts(std::string_view id, long long amount, long long& silver, long long& gold,
                   long long& gems) {
    silver = id == ID_MONEY_SILVER ? amount : 0;
    gold = id == ID_MONEY_GOLD ? amount : 0;
    gems = id == ID_MONEY_GEMS ? amount : 0;
}

}  // namespace orvik::Chests
