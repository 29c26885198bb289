#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "Managers/SaveLoadManager.h"
#include "TestGame.h"

namespace {

using orvik::testing::TestGame;

// Bytes no reader takes: not UTF-8 text.
const std::string NOT_TEXT("\xff\xfe\x00\x01", 4);

class DamagedFile : public ::testing::TestWithParam<std::string> {};

// A file that cannot be read is named in the start's verdict, and it alone; it stays named
// after the save that follows has moved it aside, so the verdict holds for the whole session.
TEST_P(DamagedFile, IsNamedInTheVerdictOfItsStart) {
    TestGame g;
    g->tick();
    g->on_quit();
    EXPECT_TRUE(g->SaveLoadManager->damaged_files().empty());
    g.restart([&] { g.files().write(GetParam(), NOT_TEXT); });
    g->tick();
    g->on_quit();
    EXPECT_EQ(g->SaveLoadManager->damaged_files(), std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(SaveSet, DamagedFile, ::testing::ValuesIn(orvik::SaveLoadManager::save_set_files()),
                         case_names::Printed{});

}  // namespace
