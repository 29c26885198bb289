#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/FileStore.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("orvik-store-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

TEST(FileName, OnlyPlainNamesAreSafe) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"pd.frm", true},
        {"inventory", true},
        {"current_quest", true},
        {"pd.frm.unreadable-1", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../pd.frm", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"a..b", false},
        {".pd.frm.tmp", false},
        {"line\nbreak", false},
        {"c:pd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::is_safe_file_name(c.name), c.safe) << '"' << c.name << '"';
    EXPECT_FALSE(engine::is_safe_file_name(std::string(1000, 'a')));
    EXPECT_FALSE(engine::is_safe_file_name(std::string_view("a\0b", 3)));
}

// The same contract for both stores.
class StoreContract : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        store =
            GetParam() ? engine::make_disk_file_store(dir.path.string()) : engine::make_memory_file_store();
    }
    TempDir dir;
    std::unique_ptr<engine::FileStore> store;
};

TEST_P(StoreContract, WriteReplacesWholeAndReadsBack) {
    EXPECT_FALSE(store->read("pd.frm").has_value());
    EXPECT_FALSE(store->exists("pd.frm"));
    ASSERT_TRUE(store->write("pd.frm", "a much longer first content\n"));
    ASSERT_TRUE(store->write("pd.frm", "short\n", /*durable=*/true));
    EXPECT_EQ(store->read("pd.frm").value_or(""), "short\n");
    EXPECT_TRUE(store->exists("pd.frm"));
    ASSERT_TRUE(store->write("empty", ""));
    EXPECT_EQ(store->read("empty").value_or("x"), "");
    EXPECT_EQ(store->writes, 3u);
    EXPECT_EQ(store->bytes_written, 28u + 6u);
    // No temporaries are left behind or listed.
    EXPECT_EQ(store->list(), (std::vector<std::string>{"empty", "pd.frm"}));
}

TEST_P(StoreContract, UnsafeNamesAreRefusedAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(store->write("../escape", "x"));
    EXPECT_FALSE(store->write("sub/file", "x"));
    EXPECT_FALSE(store->read("../escape").has_value());
    EXPECT_FALSE(store->keep_aside("..").has_value());
    EXPECT_EQ(log.count("refused to write unsafe file name \"../escape\""), 1);
    EXPECT_EQ(log.count("refused to write unsafe file name \"sub/file\""), 1);
    EXPECT_EQ(log.count("refused to read unsafe file name \"../escape\""), 1);
    EXPECT_EQ(log.count("refused to move aside unsafe file name \"..\""), 1);
    EXPECT_FALSE(fs::exists(dir.path.parent_path() / "escape"));
    EXPECT_TRUE(store->list().empty());
}

TEST_P(StoreContract, KeepAsideNeverOverwritesAnEarlierCopy) {
    EXPECT_FALSE(store->keep_aside("pd.frm").has_value());  // nothing to move
    ASSERT_TRUE(store->write("pd.frm", "first bad"));
    EXPECT_EQ(store->keep_aside("pd.frm").value_or(""), "pd.frm.unreadable-1");
    ASSERT_TRUE(store->write("pd.frm", "second bad"));
    EXPECT_EQ(store->keep_aside("pd.frm").value_or(""), "pd.frm.unreadable-2");
    EXPECT_FALSE(store->exists("pd.frm"));
    EXPECT_EQ(store->read("pd.frm.unreadable-1").value_or(""), "first bad");
    EXPECT_EQ(store->read("pd.frm.unreadable-2").value_or(""), "second bad");
}

TEST_P(StoreContract, Remove) {
    ASSERT_TRUE(store->write("dt.frm", "{}\n"));
    EXPECT_TRUE(store->remove("dt.frm"));
    EXPECT_FALSE(store->remove("dt.frm"));
    EXPECT_FALSE(store->exists("dt.frm"));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Disk" : "Memory"; });

TEST(DiskStore, CreatesItsDirectoryAndSurvivesReopening) {
    TempDir dir;
    const auto nested = (dir.path / "a" / "b").string();
    {
        auto store = engine::make_disk_file_store(nested);
        ASSERT_TRUE(store->write("cfg.frm", "{\"sfx\":true}\n", true));
    }
    auto again = engine::make_disk_file_store(nested);
    EXPECT_EQ(again->read("cfg.frm").value_or(""), "{\"sfx\":true}\n");
}

// A write the disk cannot take (here: the file size limit, which fails write() the way a
// full disk does) leaves the old file whole, logs one line and reports false.
TEST(DiskStore, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    auto store = engine::make_disk_file_store(dir.path.string());
    ASSERT_TRUE(store->write("psv.frm", "old content\n"));

    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    engine::LogCapture log;
    const bool ok = store->write("psv.frm", std::string(4096, 'x'), true);

    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(log.count("cannot save " + (dir.path / "psv.frm").string()), 1);
    EXPECT_EQ(store->read("psv.frm").value_or(""), "old content\n");
    EXPECT_EQ(store->list(), std::vector<std::string>{"psv.frm"});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(DiskStore, UnreadableEntryIsNotAFile) {
    TempDir dir;
    fs::create_directories(dir.path / "pd.frm");  // a directory where a file belongs
    auto store = engine::make_disk_file_store(dir.path.string());
    engine::LogCapture log;
    EXPECT_FALSE(store->read("pd.frm").has_value());
    EXPECT_TRUE(store->list().empty());
}

}  // namespace
