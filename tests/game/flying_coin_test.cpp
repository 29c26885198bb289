/*
 * Follows a coin from its template to its end: make_coin builds it from the prefab, init sets
 * texture and animation for the currency, the UI node takes ownership, and repeated process calls
 * fly it to its counter, where it queues itself for deletion. A second test has init refuse an
 * unknown currency.
 */
#include "Plot_nodes/flying_coin.h"

#include <gtest/gtest.h>

#include "Farm_nodes/World.h"
#include "Managers/UiPrefabs.h"
#include "TestGame.h"
#include "engine/Log.h"

namespace orvik {
namespace {

// Casts before releasing: on a wrong type, node still owns the instance and frees it, and the
// caller gets null.
std::unique_ptr<Items::flying_coin> make_coin(Game& game) {
    std::unique_ptr<engine::Node> node = game.UiPrefabs->instance("flying_coin");
    auto* coin = dynamic_cast<Items::flying_coin*>(node.get());
    if (!coin) return nullptr;
    node.release();
    return std::unique_ptr<Items::flying_coin>(coin);
}

TEST(FlyingCoin, EachCurrencyHeadsForItsCounterAndGoesOnArrival) {
    struct Case {
        const char* type;
        engine::Vec2 counter;
    };
    for (const Case& c : {Case{"silver", {122, 12}}, Case{"gold", {219, 12}}, Case{"gem", {315, 12}}}) {
        SCOPED_TRACE(c.type);
        testing::TestGame game;
        auto made = make_coin(*game);
        ASSERT_TRUE(made) << "the template builds a flying coin";
        ASSERT_TRUE(made->init(c.type));
        EXPECT_EQ(made->animation, "init_anim");
        EXPECT_FALSE(made->texture.empty());
        auto* coin = static_cast<Items::flying_coin*>(game->world()->ui()->add_child(std::move(made)));
        EXPECT_EQ(coin->destination.x, c.counter.x);
        EXPECT_EQ(coin->destination.y, c.counter.y);
        // At most 120 steps of 1/60, two seconds of flight. The loop runs no frame of the tree, so
        // the queued coin is not yet deleted and can still be read below.
        for (int i = 0; i < 120 && !coin->is_queued_for_deletion(); ++i) coin->process(1.0 / 60);
        EXPECT_TRUE(coin->set_to_fly);
        EXPECT_EQ(coin->animation, "flying_anim");
        EXPECT_TRUE(coin->is_queued_for_deletion()) << "the coin removes itself at its counter";
    }
}

TEST(FlyingCoin, AnUnknownTypeIsRefused) {
    testing::TestGame game;
    engine::LogCapture log;
    auto coin = make_coin(*game);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->init("copper"));
    EXPECT_TRUE(coin->texture.empty());
    EXPECT_TRUE(log.contains("flying coin of unknown type copper"));
}

}  // namespace
}  // namespace orvik
