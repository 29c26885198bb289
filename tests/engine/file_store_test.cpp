#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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
    void put(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
    std::string get(const std::string& name) const {
        std::ifstream in(path / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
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
    // In a set, the file that fails keeps the others from being replaced too.
    const bool set_ok = store->write_set({{"pd.frm", "new-pd"}, {"psv.frm", std::string(4096, 'x')}}, false);

    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(set_ok);
    EXPECT_EQ(store->last_error, "File too large");
    EXPECT_EQ(log.count("cannot save " + (dir.path / "psv.frm").string()), 2);
    EXPECT_FALSE(store->exists("pd.frm"));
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

// The disk store's set writes and safe opens: what a start finds after a crash at any step of a
// set write, and what it does with things that are not its files at its names.
constexpr const char* RECORD = ".save-set.commit";

// Each case leaves the directory as a crash at one step of a set write of pd.frm and psv.frm
// would (old files "old-pd", "old-psv"), then opens a store on it.
struct CrashCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> left;  // files as the crash left them
    const char* record;                                     // the record's text, if any
    const char* pd;
    const char* psv;
    const char* log;
};

TEST(SetWrite, AStartFinishesADecidedSetAndDiscardsAnUndecidedOne) {
    const char* both = ".pd.frm.tmp\tpd.frm\n.psv.frm.tmp\tpsv.frm\nend\n";
    const std::pair<std::string, std::string> new_pd{".pd.frm.tmp", "new-pd"},
        new_psv{".psv.frm.tmp", "new-psv"}, renamed_pd{"pd.frm", "new-pd"}, renamed_psv{"psv.frm", "new-psv"};
    const CrashCase cases[] = {
        {"temporaries half written, no record",
         {new_pd, {".psv.frm.tmp", "new-p"}},
         nullptr,
         "old-pd",
         "old-psv",
         nullptr},
        {"record cut short",
         {new_pd, new_psv},
         ".pd.frm.tmp\tpd.frm\n.psv.frm.t",
         "old-pd",
         "old-psv",
         "discarded a save of several files"},
        {"record whole, nothing renamed yet",
         {new_pd, new_psv},
         both,
         "new-pd",
         "new-psv",
         "finished a save of 2 files"},
        {"record whole, one file renamed",
         {renamed_pd, new_psv},
         both,
         "new-pd",
         "new-psv",
         "finished a save of 2 files"},
        {"record whole, every file renamed",
         {renamed_pd, renamed_psv},
         both,
         "new-pd",
         "new-psv",
         "finished"},
        {"a spare temporary name in the record",
         {{".pd.frm.tmp-1", "new-pd"}, new_psv},
         ".pd.frm.tmp-1\tpd.frm\n.psv.frm.tmp\tpsv.frm\nend\n",
         "new-pd",
         "new-psv",
         "finished a save of 2 files"},
        {"a record naming a file outside the directory",
         {new_pd},
         ".pd.frm.tmp\t../pd.frm\nend\n",
         "old-pd",
         "old-psv",
         "discarded"},
        {"a record moving one file's temporary onto another",
         {new_pd},
         ".pd.frm.tmp\tpsv.frm\nend\n",
         "old-pd",
         "old-psv",
         "discarded"},
        {"a directory at the record's name", {new_pd}, "", "old-pd", "old-psv", "discarded"},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.put("pd.frm", "old-pd");
        dir.put("psv.frm", "old-psv");
        for (const auto& [name, text] : c.left) dir.put(name, text);
        if (c.record && *c.record)
            dir.put(RECORD, c.record);
        else if (c.record)
            fs::create_directory(dir.path / RECORD);
        engine::LogCapture log;
        auto store = engine::make_disk_file_store(dir.path.string());
        EXPECT_EQ(store->read("pd.frm").value_or("?"), c.pd);
        EXPECT_EQ(store->read("psv.frm").value_or("?"), c.psv);
        if (c.log) {
            EXPECT_EQ(log.count(c.log), 1);
        }
        // Nothing of the cut-short save is left, and the next set write goes through.
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"pd.frm", "psv.frm"}));
        ASSERT_TRUE(store->write_set({{"pd.frm", "next-pd"}, {"psv.frm", "next-psv"}}, false));
        EXPECT_EQ(dir.get("pd.frm") + dir.get("psv.frm"), "next-pdnext-psv");
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"pd.frm", "psv.frm"}));
    }
}

// Things that are not the store's files, put at the names it uses.
struct Obstacle {
    const char* name;
    std::function<void(const TempDir&)> put;
    const char* read_log;  // what reading pd.frm logs, or null when it reads
};

TEST(SafeOpens, NothingAtTheStoresNamesIsFollowedOrBlocksSaving) {
    TempDir outside;
    outside.put("victim", "not the game's");
    const std::string victim = (outside.path / "victim").string();
    const Obstacle cases[] = {
        {"a link at the temporary's name",
         [&](const TempDir& d) { fs::create_symlink(victim, d.path / ".pd.frm.tmp"); }, nullptr},
        {"an empty directory at the temporary's name",
         [](const TempDir& d) { fs::create_directory(d.path / ".pd.frm.tmp"); }, nullptr},
        {"a directory with a file in it at the temporary's name",
         [](const TempDir& d) {
             fs::create_directory(d.path / ".pd.frm.tmp");
             d.put(".pd.frm.tmp/keep", "x");
         },
         nullptr},
        {"a link at the file's name",
         [&](const TempDir& d) { fs::create_symlink(victim, d.path / "pd.frm"); }, "it is a symbolic link"},
        {"a FIFO at the file's name",
         [](const TempDir& d) { ASSERT_EQ(::mkfifo((d.path / "pd.frm").c_str(), 0600), 0); }, "it is a FIFO"},
        {"a directory at the file's name", [](const TempDir& d) { fs::create_directory(d.path / "pd.frm"); },
         "it is a directory"},
    };
    for (const Obstacle& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        engine::LogCapture log;
        c.put(dir);
        auto store = engine::make_disk_file_store(dir.path.string());
        const auto content = store->read("pd.frm");
        if (c.read_log) {
            EXPECT_FALSE(content.has_value());
            EXPECT_EQ(log.count(c.read_log), 1);
            // What is there is kept aside whole, and the file is written in its place.
            EXPECT_EQ(store->keep_aside("pd.frm").value_or(""), "pd.frm.unreadable-1");
        }
        ASSERT_TRUE(store->write("pd.frm", "saved", false));
        ASSERT_TRUE(store->write_set({{"pd.frm", "saved"}, {"psv.frm", "too"}}, true));
        EXPECT_EQ(store->read("pd.frm").value_or(""), "saved");
        EXPECT_EQ(outside.get("victim"), "not the game's");
        EXPECT_EQ(fs::symlink_status(dir.path / "pd.frm").type(), fs::file_type::regular);
    }
}

TEST(SafeOpens, SyncWritesNothing) {
    TempDir dir;
    auto store = engine::make_disk_file_store(dir.path.string());
    ASSERT_TRUE(store->write("cfg.frm", "{}\n"));
    const std::size_t writes = store->writes;
    struct stat before {
    }, after{};
    ::stat((dir.path / "cfg.frm").c_str(), &before);
    EXPECT_TRUE(store->sync("cfg.frm"));
    ::stat((dir.path / "cfg.frm").c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino) << "the file was replaced, not synced";
    EXPECT_EQ(store->writes, writes);
    EXPECT_FALSE(store->sync("missing"));
}

}  // namespace
