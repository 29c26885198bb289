// "fctry.frm": the slots come back after a restart as the player left them.
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "Managers/SaveLoadManager.h"
#include "engine/Log.h"

namespace orvik::testing {
namespace {

class FactoryFile : public FactoryFixture {};

TEST_F(FactoryFile, ARunningSlotComesBackAsLeftAndTakesNoIngredientTwice) {
    build();
    stock("p_tomato", 5);
    choose(1, "f_ketchup", 10);
    choose(5, "f_ketchup", 10);
    slot(5).paused = true;
    ticks(4);
    g.restart();
    EXPECT_DOUBLE_EQ(slot(1).product_current_timer, 4);
    EXPECT_TRUE(slot(5).paused);
    // Slot 1 took one of the 5 tomatoes on its first tick; slot 5, paused before any tick, took
    // none, so 4 are left and not 3.
    EXPECT_EQ(held("p_tomato"), 4);
    // The product arrives on the eleventh second of play, the restart taking none.
    ticks(6);
    EXPECT_EQ(held("f_ketchup"), 0);
    ticks(1);
    EXPECT_EQ(held("f_ketchup"), 1);
    // Still 4: neither the restart nor the tick that finished the product took a second tomato.
    EXPECT_EQ(held("p_tomato"), 4);
}

TEST_F(FactoryFile, IsPrintedAsTheSlotRecordsDumpThemselves) {
    build();
    stock("p_tomato", 5);
    choose(3, "f_ketchup", 10);
    // A plain tick counts 1, as the test above shows; this bonus and the booster together make one
    // tick count 3.5, so the file has to carry a fraction.
    zone().worker_timer_bonus_to_factory = 1;
    run_booster(Global::TOKEN_PRODUCTION_SPEED);
    ticks(1);  // a count with a half in it
    ASSERT_TRUE(g->SaveLoadManager->Save_factory_Data());
    std::string expected;
    // An indent of -1 keeps each record on one line, and the replace handler substitutes bytes
    // that are not UTF-8 where the default would throw.
    for (const auto& line : g->SaveLoadManager->gather_factory_data())
        expected += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    EXPECT_EQ(g.files().read("fctry.frm").value_or(""), expected);
    EXPECT_NE(expected.find("\"product_current_timer\":3.5"), std::string::npos) << expected;
}

TEST(FactoryFileReading, SlotsNamingNoRecipeOfTheirZoneStartEmpty) {
    std::string text;
    auto line = [&](int id, const char* zone, const char* product) {
        text += std::string("{\"ID\":") + std::to_string(id) + ",\"zone\":\"" + zone + "\",\"productID\":\"" +
                product +
                "\",\"ingredient_id\":\"p_tomato\",\"product_timer\":20,\"product_current_timer\":3}\n";
    };
    line(1, "farm", "f_ketchup");
    line(2, "farm", "p_mayo");       // the plane's recipe
    line(3, "farm", "f_gold_bars");  // no recipe at all
    line(1, "", "f_ketchup");        // a slot of no zone
    auto files = engine::make_memory_file_store();
    files->write("fctry.frm", text);
    engine::LogCapture log;
    // The game reads its saves while it is constructed, so the file and the log capture have to be
    // in place first. It is given the store as a raw pointer and, declared later, is destroyed
    // before it.
    TestGame g(files.get());
    const ZoneManager& farm = g->zone_manager(Zone::FARM);
    EXPECT_EQ(farm.factory_slots[0].productID, "f_ketchup");
    EXPECT_DOUBLE_EQ(farm.factory_slots[0].product_current_timer, 3);
    EXPECT_TRUE(farm.factory_slots[1].productID.empty());
    EXPECT_TRUE(farm.factory_slots[2].productID.empty());
    EXPECT_TRUE(log.contains("saved slot 2 names no recipe p_mayo"));
    // Index 0 is slot 1; empty here, it shows that the record of no zone did not land in the
    // plane.
    EXPECT_TRUE(g->zone_manager(Zone::PLANE).factory_slots[0].productID.empty());
}

}  // namespace
}  // namespace orvik::testing
