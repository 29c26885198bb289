#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Items/Inventory.h"
#include "Managers/FactoryManager.h"
#include "Managers/Global.h"
#include "Managers/InventoryManager.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"

namespace orvik::testing {

// A started game whose factories the test builds, stocks and fills with recipes directly.
class FactoryFixture : public ::testing::Test {
protected:
    TestGame g;

    ZoneManager& zone(Zone z = Zone::FARM) { return g->zone_manager(z); }
    factorySlot& slot(int id, Zone z = Zone::FARM) { return *zone(z).get_slot_data(id); }

    // A built factory of that level, no countdown running.
    void build(int level = 0, Zone z = Zone::FARM) { zone(z).factory_level = level; }
    void stock(const std::string& item, int n, Zone z = Zone::FARM) {
        g->InventoryManager->add_item_to_inventory(item, n, z);
    }
    int held(const std::string& item) const {
        int n = 0;
        for (const auto& s : g->InventoryManager->get_items())
            if (s->item_reference && s->item_reference->ID == item) n += s->quantity;
        return n;
    }
    // Puts the recipe into the slot; a time of 0 keeps the recipe's own.
    void choose(int id, const std::string& recipe, int time = 0, Zone z = Zone::FARM) {
        ASSERT_TRUE(g->FactoryManager->choose_recipe(z, id, recipe));
        if (time > 0) slot(id, z).product_timer = time;
    }
    void run_booster(const char* kind) {
        g->Global->tokens_quant.set(std::string("q_") + kind, 1);
        g->Global->use_token(kind);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) g->tick();
    }
};

}  // namespace orvik::testing
