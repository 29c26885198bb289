// The desktop's stand-in for the store's game service: answers on a later frame, keeps its
// account, unlocks and snapshots in its folder, and trusts no file it finds there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/FileStore.h"
#include "platform/LocalGameService.h"

namespace {

using Kind = engine::GameServiceEvent::Kind;

// The kinds of what came in over the next `frames` frames.
std::vector<Kind> answers(platform::LocalGameService& s, int frames = 2) {
    std::vector<Kind> out;
    for (int i = 0; i < frames; ++i)
        for (const auto& e : s.take_events()) out.push_back(e.kind);
    return out;
}

class LocalGameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orvik-service-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The service on its folder under the user directory, as the game opens it at each start.
    std::unique_ptr<platform::LocalGameService> open() {
        return std::make_unique<platform::LocalGameService>(
            platform::LocalGameService::open_folder(dir_.string()));
    }
    std::filesystem::path dir_;
};

TEST_F(LocalGameServiceTest, AnswersOnALaterFrameNeverInsideTheCall) {
    auto s = open();
    s->sign_in();
    EXPECT_FALSE(s->is_signed_in());
    EXPECT_TRUE(s->take_events().empty()) << "not on the first frame either";
    const auto second = s->take_events();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].kind, Kind::signed_in);
    EXPECT_TRUE(s->is_signed_in());
}

TEST_F(LocalGameServiceTest, KeepsTheSnapshotAndTheUnlocksAcrossRuns) {
    auto s = open();
    s->unlock_achievement("achievementFirstCrop");  // signed out: lost, as on a phone
    s->sign_in();
    EXPECT_EQ(answers(*s), std::vector<Kind>{Kind::signed_in});
    s->unlock_achievement("achievement50Crops");
    s->save_snapshot("ORVIK_SAVE", "{\"player_data_level\":7}", "ORVIK_Saved_Game");
    EXPECT_EQ(answers(*s), (std::vector<Kind>{Kind::achievement_unlocked, Kind::snapshot_saved}));
    EXPECT_EQ(s->unlocked(), std::set<std::string>{"achievement50Crops"});

    auto next = open();
    EXPECT_EQ(next->unlocked(), std::set<std::string>{"achievement50Crops"});
    next->load_snapshot("ORVIK_SAVE");
    EXPECT_EQ(answers(*next), std::vector<Kind>{Kind::snapshot_load_failed}) << "signed out";
    next->sign_in();
    answers(*next);
    next->load_snapshot("ORVIK_SAVE");
    next->take_events();
    const auto loaded = next->take_events();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].kind, Kind::snapshot_loaded);
    EXPECT_EQ(loaded[0].data, "{\"player_data_level\":7}");
}

TEST_F(LocalGameServiceTest, ASnapshotFileThatIsNotOneFailsTheLoad) {
    for (const char* content : {"", "not json", "[]", "{\"data\":12}", "{\"name\":\"ORVIK_SAVE\"}",
                                "{\"data\":\"x\"", "\xff\xfe"}) {
        auto s = open();
        s->sign_in();
        answers(*s);
        ASSERT_TRUE(s->folder().write("ORVIK_SAVE.snapshot.json", content));
        s->load_snapshot("ORVIK_SAVE");
        EXPECT_EQ(answers(*s), std::vector<Kind>{Kind::snapshot_load_failed}) << content;
    }
    auto s = open();
    s->sign_in();
    answers(*s);
    s->load_snapshot("ORVIK_SAVE");
    EXPECT_EQ(answers(*s), std::vector<Kind>{Kind::snapshot_load_failed}) << "no snapshot yet";
    // A snapshot name is a plain word: it never reaches outside the folder.
    s->save_snapshot("../pd.frm", "{}", "");
    EXPECT_EQ(answers(*s), std::vector<Kind>{Kind::snapshot_save_failed});
}

}  // namespace
