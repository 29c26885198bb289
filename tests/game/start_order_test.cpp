#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "Managers/AchievementManager.h"
#include "Managers/CharPrefabs.h"
#include "Managers/FactoryManager.h"
#include "Managers/Global.h"
#include "Managers/GpgManager.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "Managers/LevelChanger.h"
#include "Managers/PlantDatabase.h"
#include "Managers/QuestManager.h"
#include "Managers/ReviewManager.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/SoundManager.h"
#include "Managers/UiPrefabs.h"
#include "Managers/WorkersManager.h"
#include "Managers/ZoneManager.h"
#include "TestGame.h"

namespace orvik::testing {
namespace {

// The Game starts, binds and dumps its managers from one list; what it must hold is every
// named manager once, Global after what it loads the saves into, and the rest after Global.
TEST(StartOrder, GlobalStartsAfterWhatItLoadsIntoAndBeforeWhatReadsIt) {
    using Managers = std::initializer_list<const Manager*>;
    TestGame g;
    const std::vector<Manager*>& list = g->managers();
    auto place = [&](const Manager* m) {
        EXPECT_EQ(std::count(list.begin(), list.end(), m), 1);
        return std::find(list.begin(), list.end(), m) - list.begin();
    };
    const auto global = place(g->Global.get());
    for (const Manager* before :
         Managers{g->ItemsDatabase.get(), g->PlantDatabase.get(), g->FactoryManager.get(),
                  g->InventoryManager.get(), g->WorkersManager.get(), g->FarmManager.get(),
                  g->PlaneManager.get(), g->CaveManager.get(), g->LevelChanger.get()})
        EXPECT_LT(place(before), global);
    for (const Manager* after :
         Managers{g->QuestManager.get(), g->AchievementManager.get(), g->SoundManager.get(),
                  g->GpgManager.get(), g->ReviewManager.get(), g->UiPrefabs.get(), g->CharPrefabs.get()})
        EXPECT_GT(place(after), global);
    // Nothing else: each manager the Game names is in the list once.
    EXPECT_EQ(list.size(), 18u);
    place(g->SaveLoadManager.get());
}

}  // namespace
}  // namespace orvik::testing
