// The small platform services: the user directory, web addresses, the calendar.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "platform/PrefPath.h"
#include "platform/SdlUrlOpener.h"
#include "platform/SystemCalendar.h"

namespace {

namespace fs = std::filesystem;

// Two missing levels are asked for at once, so the parent has to be created too, and the path
// comes back exactly as it was given.
TEST(PrefPath, AGivenDirectoryIsCreatedAndUsed) {
    // mkdtemp overwrites the six X's in place with a unique suffix, so it needs this writable
    // string and not a literal.
    std::string tmpl = (fs::temp_directory_path() / "orvik-pref-XXXXXX").string();
    fs::path base = mkdtemp(tmpl.data());
    fs::path dir = base / "a" / "b";
    auto got = platform::pref_path(dir.string());
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, dir.string());
    EXPECT_TRUE(fs::is_directory(dir));

    // The capture has to be live before the refused calls, because the checks below look for the
    // messages they log.
    engine::LogCapture log;
    fs::path file = base / "plain_file";
    { std::ofstream(file) << "x"; }
    EXPECT_FALSE(platform::pref_path(file.string())) << "a file is not a directory";
    EXPECT_FALSE(platform::pref_path(std::string()));
    EXPECT_TRUE(log.contains("cannot use " + file.string()));
    EXPECT_TRUE(log.contains("an empty path was given"));
    fs::remove_all(base);
}

TEST(OpenableUrl, OnlyWebAndStorePages) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.org/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"market://details?id=org.orvik", true},
        {"https://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://a.org/ --help", false},
        {"https://a.org/\n-e", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::is_openable_url(c.url), c.openable) << c.url;
}

// A refusal shows twice: open_url returns false, and the log names the address.
TEST(SdlUrlOpener, RefusesAndReportsABadAddress) {
    engine::LogCapture log;
    platform::SdlUrlOpener opener;
    EXPECT_FALSE(opener.open_url("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("refused file:///etc/passwd"));
}

TEST(SystemCalendar, GivesTodaysLocalDate) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    auto d = platform::SystemCalendar().today();
    // Around midnight the two readings may straddle the day; the year cannot be far off.
    EXPECT_NEAR(d.year, local.tm_year + 1900, 1);
    // Months count from 1 here, unlike tm_mon, which counts from 0.
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
}

}  // namespace
