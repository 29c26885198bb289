// The headless driver, driven in-process the way scripts drive it.
#include "Sim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "Farm_nodes/World.h"
#include "Farm_nodes/ZoneRoot.h"
#include "ScriptValues.h"
#include "engine/controls/Button.h"

namespace {

namespace fs = std::filesystem;

// A unique directory that lives as long as the object. Tests declare it before any Sim that uses
// it, so the Sim is destroyed first and the folder is removed after it.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "orvik-sim-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error code, a failed removal is ignored; an exception leaving a destructor would
        // end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A world object with a square to tap, counting the taps it takes.
class TapTarget : public engine::Node {
public:
    // The rectangle is compared with the tap point as it stands, so tests give it in the same
    // coordinates as the tap.
    TapTarget(std::string name, engine::Rect rect) : Node(std::move(name)), rect_(rect) {}
    // Visibility counts through the parents too, so hiding this node or one above it takes it out
    // of the way of taps.
    bool hit_test(engine::Vec2 p) const override { return is_visible_in_tree() && rect_.contains(p); }
    bool on_tap(engine::Vec2) override {
        ++taps;
        return true;
    }
    // The tree command prints this text in quotes after the node's path, which is how a test
    // recognises it there.
    std::string display_text() const override { return "target"; }
    int taps = 0;

private:
    engine::Rect rect_;
};

// googletest builds a new fixture for each test, so each one starts with its own game, kept in
// memory and seeded alike; nothing carries over from the test before.
class SimTest : public ::testing::Test {
protected:
    // This has to be the suite's set-up and not SetUp: the sim member is built in the fixture's
    // constructor, which runs before SetUp but after this. The final 1 replaces values inherited
    // from the environment.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    sim::Sim sim{
        sim::SimOptions{.user_dir = {}, .data_dir = orvik::built_in_data_dir(), .memory = true, .seed = 1}};
};

TEST_F(SimTest, EveryErrorCountsAsAFailureAndTheDriverGoesOn) {
    int failures = 0;
    // The lines cover an unknown command, bad numbers, a day that does not exist, missing
    // arguments, an unknown owner and an unclosed quote.
    for (const char* line : {"fly away", "tick -1", "tick many", "date 2026-02-30", "date tomorrow", "call",
                             "call Nobody.nothing 1", "call Global.add_exp \"open", "shot"}) {
        std::string answer = sim.run_line(line);
        // rfind with position 0 can only match at the start, so this reads as "begins with"; the
        // same form is used throughout these tests.
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
        // An error stays on one line, so a script reading answers line by line keeps in step.
        EXPECT_EQ(answer.find('\n'), std::string::npos) << line;
        // Each bad line must add exactly one, so the count runs from 1 to 9 and a line counted
        // twice or missed is caught at once.
        EXPECT_EQ(sim.failures(), ++failures) << line;
    }
    EXPECT_EQ(sim.run_line("tick 3"), "ok");
    EXPECT_EQ(sim.run_line("frame 2"), "ok");
    EXPECT_EQ(sim.run_line("date 2028-02-29"), "ok");
    // 2028 is a leap year, so the 29th of February is accepted, while 2026-02-30 above was
    // refused.
    EXPECT_EQ(sim.calendar().today().day, 29);
    EXPECT_EQ(sim.run_line("   # a comment"), "");
    // Good commands and comments leave the count alone; it neither grows nor starts over.
    EXPECT_EQ(sim.failures(), failures);
}

TEST_F(SimTest, TickRunsTheClockItselfAndFramesLetTheWorldTimerRunIt) {
    // tick calls the clock directly; the frames it runs in between must not fire it a second time.
    int timer_fired = 0;
    auto* world = sim.game().world();
    world->clock()->timeout.connect(*world->ui(), "count", [&] { ++timer_fired; });
    EXPECT_EQ(sim.run_line("tick 150"), "ok");
    EXPECT_EQ(timer_fired, 0);
    // The last tick's own frame was the first 1/60 s of the next second.
    EXPECT_EQ(sim.run_line("frame 58"), "ok");
    // That one frame and these 58 make 59/60 s, one frame short of the timeout.
    EXPECT_EQ(timer_fired, 0);
    EXPECT_EQ(sim.run_line("frame 1"), "ok");
    // The 60th frame completes the second, and the timer fires once.
    EXPECT_EQ(timer_fired, 1);
    EXPECT_EQ(sim.run_line("frame 600"), "ok");
    // 600 frames are ten more seconds, so 1 + 10 = 11.
    EXPECT_EQ(timer_fired, 11);
}

TEST_F(SimTest, PathsThatNameNothingAreRefused) {
    for (const char* line :
         {"tap /root/World/Nowhere", "press /root/World/UI/No_Button", "tree /root/Nope", "tap"}) {
        std::string answer = sim.run_line(line);
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
    }
    // Unlike tap, tick may stand without its argument.
    EXPECT_EQ(sim.run_line("tick"), "ok");
}

TEST_F(SimTest, TapsGoThroughTheTreeToWhateverIsOnTop) {
    engine::Node* ui = sim.game().world()->ui();
    auto* below = ui->make_child<TapTarget>("below", engine::Rect{100, 100, 200, 200});
    // Only the start is compared, because the point that was tapped follows it.
    EXPECT_EQ(sim.run_line("tap /root/World/UI/below").rfind("ok tapped /root/World/UI/below at (", 0), 0u);
    EXPECT_EQ(below->taps, 1);

    // Made later under the same parent and spanning 720 x 1280, this one lies over the first
    // target and takes the tap meant for it.
    auto* cover = ui->make_child<TapTarget>("cover", engine::Rect{0, 0, 720, 1280});
    std::string answer = sim.run_line("tap /root/World/UI/below");
    EXPECT_NE(answer.find("covered by /root/World/UI/cover"), std::string::npos) << answer;
    EXPECT_EQ(below->taps, 1);
    // The tap is still delivered: the answer names the node in the way, and that node counted it.
    EXPECT_EQ(cover->taps, 1);

    // With the cover gone as well, the refusal below can only come from the target's own
    // visibility.
    cover->set_visible(false);
    below->set_visible(false);
    EXPECT_EQ(sim.run_line("tap /root/World/UI/below"), "error: /root/World/UI/below is hidden");
    EXPECT_EQ(below->taps, 1);
    // The World node exists, so this is a different answer from the one for an unknown path.
    EXPECT_EQ(sim.run_line("tap /root/World"), "error: /root/World takes no taps");
}

TEST_F(SimTest, PressRefusesDisabledAndHiddenButtonsWithAReason) {
    auto* button = sim.game().world()->ui()->make_child<engine::Button>("Test_Button", "Go");
    button->position = {100, 900};
    int presses = 0;
    button->pressed.connect(*button, "count", [&] { ++presses; });
    EXPECT_EQ(sim.run_line("press /root/World/UI/Test_Button"), "ok pressed /root/World/UI/Test_Button");
    EXPECT_EQ(presses, 1);
    button->set_disabled(true);
    std::string answer = sim.run_line("press /root/World/UI/Test_Button");
    EXPECT_EQ(answer.rfind("error: /root/World/UI/Test_Button: ", 0), 0u) << answer;
    // Something must follow the prefix: a refusal without a reason would have exactly the prefix's
    // length.
    EXPECT_GT(answer.size(), std::string("error: /root/World/UI/Test_Button: ").size());
    // The button is enabled again before it is hidden, so each refusal tests one condition alone.
    button->set_disabled(false);
    button->set_visible(false);
    EXPECT_EQ(sim.run_line("press /root/World/UI/Test_Button").rfind("error: ", 0), 0u);
    // Neither refused press reached the signal, so the count is still the 1 from the first press.
    EXPECT_EQ(presses, 1);
    // A button is also tapped where a finger would tap it.
    button->set_visible(true);
    EXPECT_EQ(sim.run_line("tap /root/World/UI/Test_Button").rfind("ok tapped", 0), 0u);
    // The tap ends in the same pressed signal as the press command, which makes two.
    EXPECT_EQ(presses, 2);
}

TEST_F(SimTest, TreeListsTheShownZoneRootsAndNothingHidden) {
    std::string answer = sim.run_line("tree /root/World");
    // The listing must be followed by a line starting with "ok "; the newline in the pattern means
    // something has to come before it.
    ASSERT_NE(answer.rfind("\nok ", std::string::npos), std::string::npos) << answer;
    auto* world = sim.game().world();
    EXPECT_TRUE(world->zone_root(orvik::Zone::FARM)->is_visible_in_tree());
    for (engine::Node* zone : world->zone_roots()) {
        // A path counts as listed only when a newline or a space follows it, so a zone whose path
        // begins another's is not found by mistake.
        bool listed = answer.find(zone->path() + "\n") != std::string::npos ||
                      answer.find(zone->path() + " ") != std::string::npos;
        // Comparing the two flags checks both directions: shown zones must be listed and hidden
        // ones must not.
        EXPECT_EQ(listed, zone->is_visible_in_tree()) << zone->path();
    }
    // An empty rectangle cannot be tapped, yet the node is still listed, since the tree goes by
    // nodes and not by their area.
    world->ui()->make_child<TapTarget>("label", engine::Rect{});
    EXPECT_NE(sim.run_line("tree /root/World/UI").find("/root/World/UI/label \"target\"\n"),
              std::string::npos);
}

TEST_F(SimTest, ExpectComparesDumpValuesAndCountsFailures) {
    sim.audio().play_effect("coin");
    sim.audio().play_effect("deny");
    // A key walks into the dump by dots, with list positions from 0, so sounds.1 is the second
    // sound played.
    EXPECT_EQ(sim.run_line("expect sounds.1 \"deny\""), "ok");
    EXPECT_EQ(sim.run_line("expect sounds [\"coin\", \"deny\"]"), "ok");
    EXPECT_EQ(sim.failures(), 0);
    EXPECT_EQ(sim.run_line("expect sounds.0 \"deny\""), "FAIL sounds.0: expected \"deny\", got \"coin\"");
    // A position past the end is a failed expectation too, not an error in the command.
    EXPECT_EQ(sim.run_line("expect sounds.7 \"deny\"").rfind("FAIL sounds.7", 0), 0u);
    // The two mismatches above count as failures just as errors do, while the matches left the
    // count at 0.
    EXPECT_EQ(sim.failures(), 2);
    // Numbers in the game's own records compare by value too.
    EXPECT_EQ(sim.run_line("expect player_data.silver 300.0"), "ok");
    EXPECT_EQ(sim.run_line("expect player_data.silver 301"),
              "FAIL player_data.silver: expected 301, got 300");
    EXPECT_EQ(sim.failures(), 3);
    // The next command after a dump starts the list of sounds over.
    sim.run_line("frame");
    // The frame emptied the list; the expect commands before it could all read the same two
    // sounds.
    EXPECT_EQ(sim.run_line("expect sounds []"), "ok");
    EXPECT_EQ(sim.run_line("dump sounds"), "[]");
}

TEST(SimValues, NumbersCompareByValue) {
    // The large numbers pull in opposite directions. 9007199254740993 is 2^53 + 1 and would round
    // to its neighbour as a double, so two integers must be compared as integers.
    // 18446744073709551615 is 2^64 - 1, and written with .0 it parses to the double 2^64, so an
    // integer and a fraction must be compared as doubles.
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"2", "2.0", true},
        {"2", "2.5", false},
        {"-3", "-3.0", true},
        {"18446744073709551615", "18446744073709551615.0", true},
        {"9007199254740993", "9007199254740992", false},
        {"[1, 2.0, {\"a\": 3}]", "[1.0, 2, {\"a\": 3.0}]", true},
        {"{\"a\": 1}", "{\"a\": 1, \"b\": 2}", false},
        {"\"2\"", "2", false},
        {"null", "false", false},
    };
    for (const auto& c : cases) {
        auto a = nlohmann::json::parse(c.a);
        auto b = nlohmann::json::parse(c.b);
        EXPECT_EQ(sim::same_value(a, b), c.same) << c.a << " vs " << c.b;
        // Both orders are tried, since the integer may be on either side.
        EXPECT_EQ(sim::same_value(b, a), c.same) << c.b << " vs " << c.a;
    }
}

TEST(SimRestart, KeepsTheSameUserDirectory) {
    TempDir dir;
    sim::Sim sim{sim::SimOptions{
        .user_dir = dir.path.string(), .data_dir = orvik::built_in_data_dir(), .memory = false, .seed = 1}};
    ASSERT_TRUE(sim.files().write("marker.txt", "kept"));
    // The answer is the operation's result as JSON, null here; 30 points are enough to go from
    // level 1 to level 2.
    EXPECT_EQ(sim.run_line("call Global.add_exp 30"), "null");
    EXPECT_EQ(sim.run_line("expect player_data.level 2"), "ok");
    EXPECT_EQ(sim.run_line("tick 2"), "ok");
    EXPECT_EQ(sim.run_line("restart"), "ok");
    EXPECT_EQ(sim.run_line("expect player_data.level 2"), "ok");
    EXPECT_EQ(sim.files().read("marker.txt").value_or(""), "kept");
    // These look at the disk directly, so a store that only remembered its files in memory would
    // fail here.
    EXPECT_TRUE(fs::exists(dir.path / "marker.txt"));
    EXPECT_TRUE(fs::exists(dir.path / "pd.frm"));
    EXPECT_EQ(sim.failures(), 0);

    // A second driver on the same directory is the next start of the game.
    sim.finish();
    // The other seed shows that the level comes from the saved files and not from replaying the
    // same run.
    sim::Sim again{sim::SimOptions{
        .user_dir = dir.path.string(), .data_dir = orvik::built_in_data_dir(), .memory = false, .seed = 2}};
    EXPECT_EQ(again.run_line("expect player_data.level 2"), "ok");
}

TEST(SimRestart, KeepsTheSameMemoryStore) {
    sim::Sim sim{
        sim::SimOptions{.user_dir = {}, .data_dir = orvik::built_in_data_dir(), .memory = true, .seed = 1}};
    // The address is kept because restart must go on with the very same store object, not a new
    // one with equal contents.
    engine::FileStore* before = &sim.files();
    ASSERT_TRUE(sim.files().write("marker.txt", "kept"));
    sim.run_line("call Global.give_money 5 0 0");
    EXPECT_EQ(sim.run_line("restart"), "ok");
    // A new game has 300 silver, so 300 + 5 = 305 shows that the gift was saved and loaded again.
    EXPECT_EQ(sim.run_line("expect player_data.silver 305"), "ok");
    EXPECT_EQ(&sim.files(), before);
    EXPECT_EQ(sim.files().read("marker.txt").value_or(""), "kept");
}

TEST_F(SimTest, ShotWritesAPngIntoAFolderThatIsThereAndMakesNone) {
    TempDir dir;
    const fs::path missing = dir.path / "sub";
    // Three refusals: a folder that is missing, a wrong extension and no extension at all.
    for (const std::string& line :
         {"shot " + (missing / "farm.png").string(), "shot " + (dir.path / "farm.jpg").string(),
          "shot " + (dir.path / "farm").string()}) {
        EXPECT_EQ(sim.run_line(line).rfind("error: shot", 0), 0u) << line;
    }
    EXPECT_FALSE(fs::exists(missing));
    // A refused shot leaves no stray file behind, not even one under the wrong name.
    EXPECT_TRUE(fs::is_empty(dir.path));

    const fs::path file = dir.path / "farm.png";
    EXPECT_EQ(sim.run_line("shot " + file.string()), "ok " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    // A PNG file starts with the byte 0x89 and then these three letters, so the comparison skips
    // the first byte.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST_F(SimTest, ExtraWordsAfterACommandAreAnErrorNamingItsUsage) {
    struct Case {
        const char* line;
        const char* usage;
    } cases[] = {
        {"tick 3 4", "tick [N]"},
        {"frame 1 2", "frame [N]"},
        {"tap /root/World x", "tap PATH"},
        {"restart now", "restart"},
        {"focus please", "focus"},
        {"date 2026-01-02 noon", "date YYYY-MM-DD"},
        {"quit now", "quit"},
        {"remember all", "remember"},
        {"key Escape F11", "key NAME"},
        {"dump player_data settings", "dump [KEY]"},
        {"expect player_data.level", "expect KEY VALUE"},
    };
    for (const Case& c : cases) {
        std::string answer = sim.run_line(c.line);
        // The usage has to be the very end of the answer, after a colon and a space, so nothing
        // may be added behind it.
        EXPECT_TRUE(answer.starts_with("error: ") && answer.ends_with(std::string(": ") + c.usage))
            << c.line << " -> " << answer;
    }
    // A refused line must have no effect at all: "quit now" did not quit, and "date 2026-01-02
    // noon" did not move the day from 1 to 2.
    EXPECT_FALSE(sim.quit_requested());
    EXPECT_EQ(sim.calendar().today().day, 1);
}

TEST_F(SimTest, AnUnknownOperationNamesTheOnesThatExist) {
    std::string answer = sim.run_line("call Global.add_experience 30");
    EXPECT_EQ(answer.rfind("error: unknown operation Global.add_experience; Global has ", 0), 0u) << answer;
    // The space and the comma make this match the whole name, not a part of a longer one.
    EXPECT_NE(answer.find(" add_exp,"), std::string::npos) << answer;
    answer = sim.run_line("call Globl.add_exp 30");
    EXPECT_NE(answer.find("the owners are "), std::string::npos) << answer;
    EXPECT_NE(answer.find("FarmManager"), std::string::npos) << answer;
    // 30 points would have given level 2, so level 1 shows that neither misspelt call was run as a
    // near match.
    EXPECT_EQ(sim.run_line("expect player_data.level 1"), "ok");
}

TEST_F(SimTest, HelpListsTheCommandsAndEveryOperation) {
    std::string answer = sim.run_line("help");
    // Each usage must fill a line of its own. A newline is put before the answer so that its first
    // line can match as well.
    for (const char* usage :
         {"\ntick [N]\n", "\nkey NAME\n", "\nexpect KEY VALUE\n", "\ncall Global.add_exp\n"})
        EXPECT_NE(("\n" + answer).find(usage), std::string::npos) << usage;
    // The total is taken from the game's own table, so a new operation needs no change here.
    const auto operations = sim.game().operations().names();
    EXPECT_TRUE(answer.ends_with(" commands, " + std::to_string(operations.size()) + " operations"))
        << answer;
    EXPECT_EQ(sim.failures(), 0);
}

TEST_F(SimTest, KeysDoWhatTheWindowDoesWithThem) {
    EXPECT_EQ(sim.run_line("key Escape"), "ok Escape: nothing to close");
    ASSERT_EQ(sim.run_line("call Global.open_Credits_UI"), "true");
    EXPECT_NE(sim.run_line("dump screens"), "[]");
    // Key names are matched in either case, and the answer repeats the name as it was typed.
    EXPECT_EQ(sim.run_line("key escape"), "ok Escape closed the top screen");
    EXPECT_EQ(sim.run_line("dump screens"), "[]");
    // The phone's back button is the same key to the game.
    ASSERT_EQ(sim.run_line("call Global.open_Credits_UI"), "true");
    EXPECT_EQ(sim.run_line("key Back"), "ok Back closed the top screen");
    EXPECT_EQ(sim.run_line("key F11"), "ok F11: fullscreen on");
    EXPECT_EQ(sim.run_line("key F11"), "ok F11: fullscreen off");
    // This is checked before the unknown key below, whose error would count as a failure.
    EXPECT_EQ(sim.failures(), 0);
    EXPECT_EQ(sim.run_line("key Q"),
              "error: the window does nothing with the key Q; its keys are Escape, Back, F11");
}

TEST_F(SimTest, TreeListsEveryNodeBelowItsParent) {
    // An open menu and some frames to build it give the walk below a larger tree to check.
    sim.run_line("call Global.open_build_menu");
    sim.run_line("frame 30");
    // A name with a slash would make a path whose parent is nowhere in the tree.
    auto* odd = sim.game().world()->ui()->make_child<TapTarget>("odd", engine::Rect{});
    odd->set_name("a/b");
    odd->make_child<TapTarget>("inside", engine::Rect{});
    std::string answer = sim.run_line("tree");
    std::set<std::string> listed;
    std::istringstream lines(answer);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        // Lines that are not paths, such as the closing "ok" line, are skipped.
        if (!line.starts_with("/")) continue;
        // The path ends at the first space; what follows is the node's text.
        std::string path = line.substr(0, line.find(' '));
        // The first path is the root of the listing and has no parent in it, so it is exempt.
        if (count++ > 0) {
            // Cutting at the last slash gives the parent, which must already be in the set:
            // /root/World/UI/a_b/inside needs /root/World/UI/a_b before it.
            EXPECT_TRUE(listed.count(path.substr(0, path.rfind('/')))) << path << " before its parent";
        }
        listed.insert(path);
    }
    // Without a minimum, an empty answer would pass the loop unnoticed.
    EXPECT_GT(count, 50u);
    // The slash in the name has become an underscore, so the child's path still splits at the
    // right places.
    EXPECT_TRUE(listed.count("/root/World/UI/a_b/inside"));
}

}  // namespace
