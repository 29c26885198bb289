/*
 * Plays the review prompt and the credits screen in a running game and checks what each answer
 * leaves behind: panels, saved settings value, opened address, sounds and queued deletion. Most
 * tests start from the fixture's question screen and answer it by direct calls or by pressing node
 * paths. The saved value is read only after a restart, so it has to come from the store and not
 * from memory. The last test builds its own services, because it needs a game that knows no store
 * page.
 */
#include "Managers/ReviewManager.h"
#include "ScreensFixture.h"
#include "UI/InfoScreens.h"
#include "UI/ScreenOpeners.h"
#include "engine/FileStore.h"

namespace orvik::testing {
namespace {

class ReviewTest : public ScreensTest {
protected:
    // The check is EXPECT_NE because the ASSERT macros return without a value and so compile only
    // in functions returning void.
    UI::Review_question& ask() {
        auto* q = dynamic_cast<UI::Review_question*>(UI::open_Ask_forRew_UI(*game));
        EXPECT_NE(q, nullptr);
        return *q;
    }
    // The restart replaces the running game, so finish with references from ask() before calling
    // this.
    int saved_review_flag() {
        // What the settings file holds, read back by a fresh game.
        restart();
        return global().settings.review_flag;
    }
};

TEST_F(ReviewTest, AnswersSetTheFlagAndSaveIt) {
    struct Case {
        const char* name;
        void (UI::Review_question::*answer)();
        int flag;
    };
    const Case cases[] = {
        {"decline", &UI::Review_question::_on_REW_NAH, 1},
        {"later", &UI::Review_question::_on_REW_LATER, 0},
        {"agree", &UI::Review_question::_on_REW_OK, 1337},
    };
    for (const auto& c : cases) {
        // 5 is none of the expected 1, 0 and 1337, so a value left unwritten fails in each case.
        global().settings.review_flag = 5;  // neither answer, so the write shows
        auto& q = ask();
        q._on_enj_yes_pressed();
        EXPECT_TRUE(q.review_panel()->visible()) << c.name;
        EXPECT_FALSE(q.question_panel()->visible()) << c.name;
        (q.*c.answer)();
        EXPECT_TRUE(q.is_queued_for_deletion()) << c.name;
        EXPECT_EQ(saved_review_flag(), c.flag) << c.name;
    }
}

TEST_F(ReviewTest, NotEnjoyingDeclinesAndClosesByItsTimer) {
    auto& q = ask();
    // Cleared after the question opens, so the final check covers the press, the panel and the
    // closing.
    audio.effects.clear();
    press(q.path() + "/Question/No");
    EXPECT_TRUE(q.not_enjoy_panel()->visible());
    EXPECT_EQ(global().settings.review_flag, 1);
    EXPECT_FALSE(q.is_queued_for_deletion());
    // Seconds become frames at 60 to the second; the two extra frames cover the cut to a whole
    // number and the queued deletion.
    frames(static_cast<int>(UI::Review_question::CLOSE_AFTER * 60) + 2);
    EXPECT_EQ(node("/root/World/UI/Review_question"), nullptr);
    EXPECT_TRUE(audio.effects.empty());  // the review screens make no sound
}

TEST_F(ReviewTest, AgreeingOpensTheStorePageAndThanksOnceOnReturn) {
    auto& q = ask();
    press(q.path() + "/Question/Yes");
    press(q.path() + "/Review/OK");
    EXPECT_EQ(urls.count, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(urls.last_url.rfind("https://", 0), 0u);
    EXPECT_TRUE(game->ReviewManager->in_app_review);

    game->on_focus_regained();
    EXPECT_NE(node("/root/World/UI/Review_thank_you_screen"), nullptr);
    EXPECT_FALSE(game->ReviewManager->in_app_review);
    frames(static_cast<int>(UI::Review_thank_you_screen::CLOSE_AFTER * 60) + 2);
    EXPECT_EQ(node("/root/World/UI/Review_thank_you_screen"), nullptr);
    // The first return cleared in_app_review, so a second one must not thank again.
    game->on_focus_regained();
    EXPECT_EQ(node("/root/World/UI/Review_thank_you_screen"), nullptr);
}

TEST_F(ReviewTest, CreditsCloseOnATapWithAClick) {
    auto* credits = UI::open_Credits_UI(*game);
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(draw().has_text("Orvik"));
    audio.effects.clear();
    EXPECT_TRUE(game->tree().tap({360, 640}));
    EXPECT_EQ(audio.effects, std::vector<std::string>{"click"});
    EXPECT_TRUE(credits->is_queued_for_deletion());
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

// Without a store page address nothing is opened, and the game does not later thank the
// player for a review that never happened.
TEST(ReviewWithoutStorePage, NothingOpensAndNoThanksFollow) {
    auto files = engine::make_memory_file_store();
    engine::RecordingUrlOpener urls;
    GameServices s;
    s.files = files.get();
    s.urls = &urls;
    s.data_dir = "/nonexistent-orvik-data";
    // Declared after the store and the opener it points to, so it is destroyed before them.
    Game game(s);
    game.start();
    game.ReviewManager->ask_for_rewiev();
    EXPECT_EQ(urls.count, 0);
    EXPECT_FALSE(game.ReviewManager->in_app_review);
}

}  // namespace
}  // namespace orvik::testing
