#pragma once
#include <functional>
#include <string>
#include <string_view>

// What a chest gives: three draws, each money or boosters. The bounds of every range are
// strict, so a draw that lands on one falls back to a single silver or to travel time.
namespace orvik::Chests {

inline constexpr int MONEY_CHANCE = 60;
inline constexpr int TOKEN_CHANCE = 40;
inline constexpr int MONEY_AMOUNT_MIN = 50;
inline constexpr int MONEY_AMOUNT_MAX = 150;  // times the player's level
inline constexpr int TOKEN_AMOUNT_MIN = 1;
inline constexpr int TOKEN_AMOUNT_MAX = 2;
inline constexpr int MONEY_SILVER_CHANCE = 40;
inline constexpr int MONEY_GOLD_CHANCE = 35;
inline constexpr int MONEY_GEMS_CHANCE = 25;
inline constexpr int TOKEN_TRAVEL_CHANCE = 30;
inline constexpr int TOKEN_DOUBLE_PROD_CHANCE = 15;
inline constexpr int TOKEN_SPEED_PROD_CHANCE = 15;
inline constexpr int TOKEN_BUILD_CHANCE = 30;
inline constexpr int TOKEN_DOUBLE_MONEY_CHANCE = 10;

inline constexpr const char* ID_MONEY_SILVER = "mon_sil";
inline constexpr const char* ID_MONEY_GOLD = "mon_gold";
inline constexpr const char* ID_MONEY_GEMS = "mon_gems";
// The boosters are named by their keys in the booster counts.
inline constexpr const char* ID_TOKEN_TRAVEL = "q_travel_time";
inline constexpr const char* ID_TOKEN_DOUBLE_PROD = "q_double_production";
inline constexpr const char* ID_TOKEN_SPEED_PROD = "q_production_speed";
inline constexpr const char* ID_TOKEN_BUILD = "q_building_speed";
inline constexpr const char* ID_TOKEN_DOUBLE_MONEY = "q_double_money";

// A whole number from lo to hi, both included, uniformly drawn.
using Draw = std::function<int(int lo, int hi)>;

struct LootItem {
    std::string id;
    long long amount = 1;
    bool operator==(const LootItem&) const = default;
};

const char* generate_money(int c);
const char* generate_token(int c);
// One item of loot for a player of `level`.
LootItem generate_item(const Draw& random, int level);

bool is_money(std::string_view id);
// Silver, gold, gems as the three amounts a payment takes.
void money_amounts(std::string_view id, long long amount, long long& silver, long long& gold,
                   long long& gems);

}  // namespace orvik::Chests
