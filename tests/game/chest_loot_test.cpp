// The chests' loot: its frequencies over many seeded draws, and the strict bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "Chests/Loot.h"

namespace orvik::Chests {
namespace {

// Gives the numbers it was told, in order, and remembers the ranges asked for.
struct ScriptedDraw {
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;
    Draw draw() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

TEST(ChestLoot, FrequenciesOverAHundredThousandSeededDrawsMatchTheChances) {
    std::mt19937_64 rng(20261230);
    const Draw draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr int N = 100000;
    constexpr int LEVEL = 4;
    std::map<std::string, int> seen;
    int single_silver = 0;
    long long money_min = 1 << 30, money_max = 0, token_min = 99, token_max = 0;
    for (int i = 0; i < N; ++i) {
        const LootItem item = generate_item(draw, LEVEL);
        ++seen[item.id];
        if (item.id == ID_MONEY_SILVER && item.amount == 1) {
            ++single_silver;
        } else if (is_money(item.id)) {
            money_min = std::min(money_min, item.amount);
            money_max = std::max(money_max, item.amount);
        } else {
            token_min = std::min(token_min, item.amount);
            token_max = std::max(token_max, item.amount);
        }
    }
    // Of the 101 values of each draw: a money draw is 1..59, a booster 61..99, the rest one
    // silver. The second draw's bounds fall to silver and to travel time.
    const double money = 59.0 / 101, token = 39.0 / 101, fallback = 3.0 / 101;
    const std::map<std::string, double> expected = {
        {ID_MONEY_SILVER, money * (39 + 4) / 101 + fallback},
        {ID_MONEY_GOLD, money * 34 / 101},
        {ID_MONEY_GEMS, money * 24 / 101},
        {ID_TOKEN_TRAVEL, token * (29 + 6) / 101},
        {ID_TOKEN_DOUBLE_PROD, token * 14 / 101},
        {ID_TOKEN_SPEED_PROD, token * 14 / 101},
        {ID_TOKEN_BUILD, token * 29 / 101},
        {ID_TOKEN_DOUBLE_MONEY, token * 9 / 101},
    };
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& [id, p] : expected) {
        const double sigma = std::sqrt(p * (1 - p) / N);
        EXPECT_NEAR(double(seen[id]) / N, p, 4 * sigma) << id;
    }
    // A single silver comes only from the three bounds of the first draw (a one-silver money
    // draw is possible but, at 50 or more, never happens).
    EXPECT_NEAR(double(single_silver) / N, fallback, 4 * std::sqrt(fallback * (1 - fallback) / N));
    EXPECT_EQ(money_min, MONEY_AMOUNT_MIN);
    EXPECT_EQ(money_max, MONEY_AMOUNT_MAX * LEVEL);
    EXPECT_EQ(token_min, TOKEN_AMOUNT_MIN);
    EXPECT_EQ(token_max, TOKEN_AMOUNT_MAX);
}

TEST(ChestLoot, BoundaryValuesGiveExactlyWhatTheBoundsSay) {
    struct Case {
        int a, c;
        const char* id;
    };
    const Case cases[] = {
        // The first draw's bounds: one silver, whatever the second.
        {0, 50, ID_MONEY_SILVER},
        {60, 50, ID_MONEY_SILVER},
        {100, 50, ID_MONEY_SILVER},
        // Money: the bounds of the second draw fall to silver.
        {1, 0, ID_MONEY_SILVER},
        {1, 1, ID_MONEY_SILVER},
        {59, 39, ID_MONEY_SILVER},
        {30, 40, ID_MONEY_SILVER},
        {30, 41, ID_MONEY_GOLD},
        {30, 74, ID_MONEY_GOLD},
        {30, 75, ID_MONEY_SILVER},
        {30, 76, ID_MONEY_GEMS},
        {30, 99, ID_MONEY_GEMS},
        {30, 100, ID_MONEY_SILVER},
        // Boosters: the bounds fall to travel time.
        {61, 0, ID_TOKEN_TRAVEL},
        {61, 29, ID_TOKEN_TRAVEL},
        {99, 30, ID_TOKEN_TRAVEL},
        {80, 31, ID_TOKEN_DOUBLE_PROD},
        {80, 44, ID_TOKEN_DOUBLE_PROD},
        {80, 45, ID_TOKEN_TRAVEL},
        {80, 46, ID_TOKEN_SPEED_PROD},
        {80, 59, ID_TOKEN_SPEED_PROD},
        {80, 60, ID_TOKEN_TRAVEL},
        {80, 61, ID_TOKEN_BUILD},
        {80, 89, ID_TOKEN_BUILD},
        {80, 90, ID_TOKEN_TRAVEL},
        {80, 91, ID_TOKEN_DOUBLE_MONEY},
        {80, 99, ID_TOKEN_DOUBLE_MONEY},
        {80, 100, ID_TOKEN_TRAVEL},
    };
    for (const Case& k : cases) {
        const bool fallback = k.a == 0 || k.a == 60 || k.a == 100;
        ScriptedDraw s{{k.a, k.c, 2}, {}};
        const LootItem item = generate_item(s.draw(), 1);
        EXPECT_EQ(item.id, k.id) << "a " << k.a << ", c " << k.c;
        EXPECT_EQ(item.amount, fallback ? 1 : 2) << "a " << k.a << ", c " << k.c;
        EXPECT_EQ(s.asked.size(), fallback ? 2u : 3u) << "no amount is drawn for the single silver";
    }
}

TEST(ChestLoot, AmountsAreDrawnBetweenTheirBoundsForThePlayersLevel) {
    struct Case {
        int a, level;
        std::pair<int, int> range;
    };
    const Case cases[] = {
        {10, 1, {50, 150}},
        {10, 3, {50, 450}},
        {10, 45, {50, 6750}},
        {70, 3, {1, 2}},
    };
    for (const Case& k : cases) {
        ScriptedDraw s{{k.a, 50, k.range.first}, {}};
        generate_item(s.draw(), k.level);
        ASSERT_EQ(s.asked.size(), 3u);
        EXPECT_EQ(s.asked[0], std::make_pair(0, 100));
        EXPECT_EQ(s.asked[1], std::make_pair(0, 100));
        EXPECT_EQ(s.asked[2], k.range) << "level " << k.level;
    }
}

}  // namespace
}  // namespace orvik::Chests
