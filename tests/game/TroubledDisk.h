#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StoreDoubles.h"
#include "engine/FileStore.h"

namespace orvik::testing {

// Where a test's save folder lives when the test wants the disk under it to fill up or turn
// read-only: the store a start opens, and the files as the disk itself holds them.
class TroubledDisk {
public:
    virtual ~TroubledDisk() = default;
    // A new store on the save folder, as a start of the app opens one; the one before it is gone.
    virtual engine::FileStore& reopen() = 0;
    // The file as it is on the disk, whatever the game holds back; nothing when it is not there.
    virtual std::optional<std::string> on_disk(const std::string& name) = 0;
    // The names in the save folder that no finished save leaves there (temporaries, records).
    virtual std::vector<std::string> leftovers() = 0;
    // Takes all but `pages` pages of the free space; false when that could not be done.
    virtual bool fill_leaving(std::size_t pages) = 0;
    virtual void make_room() = 0;
    virtual bool set_read_only(bool read_only) = 0;
    // What the game is told when a write fails.
    virtual std::string full_reason() const = 0;
    virtual std::string read_only_reason() const = 0;
};

// A small tmpfs of its own, mounted in a private mount namespace so that it goes with the test
// process whatever happens. The save folder is one directory in it; the filler file beside it.
class TmpfsDisk final : public TroubledDisk {
public:
    // Mounts one of `bytes`; nothing (with the reason) when this process may not mount.
    static std::unique_ptr<TmpfsDisk> mount(std::size_t bytes, std::string& why_not) {
        // Private, so the mount is never seen outside this process and needs no clean-up after a crash.
        if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        char pattern[] = "/tmp/orvik-small-disk-XXXXXX";
        if (!::mkdtemp(pattern)) {
            why_not = std::string("no temporary directory: ") + std::strerror(errno);
            return nullptr;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", pattern, "tmpfs", 0, options.c_str()) != 0) {
            why_not = std::string("cannot mount a tmpfs (") + std::strerror(errno) + ")";
            ::rmdir(pattern);
            return nullptr;
        }
        return std::unique_ptr<TmpfsDisk>(new TmpfsDisk(pattern));
    }

    ~TmpfsDisk() override {
        store_.reset();
        ::umount2(root_.c_str(), MNT_DETACH);
        ::rmdir(root_.c_str());
    }

    engine::FileStore& reopen() override {
        store_.reset();
        store_ = engine::make_disk_file_store(folder());
        return *store_;
    }

    std::optional<std::string> on_disk(const std::string& name) override {
        std::ifstream in(folder() + "/" + name, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::vector<std::string> leftovers() override {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder()))
            if (e.path().filename().string().front() == '.') out.push_back(e.path().filename().string());
        return out;
    }

    bool fill_leaving(std::size_t pages) override {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const std::vector<char> zeros(64 * 1024, 0);
        while (::write(fd, zeros.data(), zeros.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const off_t keep = size - static_cast<off_t>(pages * page());
        const bool trimmed = keep >= 0 && ::ftruncate(fd, keep) == 0;
        ::close(fd);
        return full && trimmed && free_bytes() == pages * page();
    }

    void make_room() override { ::unlink(filler().c_str()); }

    bool set_read_only(bool read_only) override {
        const unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
        return ::mount(nullptr, root_.c_str(), nullptr, flags, nullptr) == 0;
    }

    std::string full_reason() const override { return std::strerror(ENOSPC); }
    std::string read_only_reason() const override { return std::strerror(EROFS); }

    std::size_t free_bytes() const {
        struct statvfs st {};
        if (::statvfs(root_.c_str(), &st) != 0) return 0;
        return static_cast<std::size_t>(st.f_bavail) * st.f_frsize;
    }
    static std::size_t page() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

private:
    explicit TmpfsDisk(std::string root) : root_(std::move(root)) {}
    std::string folder() const { return root_ + "/save"; }
    std::string filler() const { return root_ + "/filler"; }

    std::string root_;
    std::unique_ptr<engine::FileStore> store_;
};

// Where no tmpfs can be mounted: a memory store that fails every write while the "disk" is
// full or read-only, with the reason the disk would give. It cannot show what a nearly full
// disk does with the first files of a set, only that the rules above it hold.
class DoubleDisk final : public TroubledDisk {
public:
    engine::FileStore& reopen() override { return store_; }
    std::optional<std::string> on_disk(const std::string& name) override { return store_.read(name); }
    std::vector<std::string> leftovers() override { return {}; }
    bool fill_leaving(std::size_t) override {
        fail(full_reason());
        return true;
    }
    void make_room() override { store_.fail_writes = false; }
    bool set_read_only(bool read_only) override {
        if (read_only)
            fail(read_only_reason());
        else
            store_.fail_writes = false;
        return true;
    }
    std::string full_reason() const override { return "No space left on device"; }
    std::string read_only_reason() const override { return "Read-only file system"; }

private:
    void fail(const std::string& reason) {
        store_.fail_writes = true;
        store_.fail_reason = reason;
    }

    FlakyStore store_;
};

}  // namespace orvik::testing
