#include "engine/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/Log.h"

namespace engine {

namespace {

// A save file is a few kilobytes; anything far larger is not ours and is not read into memory.
constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxNameLength = 200;
constexpr int kMaxKeptAside = 1000;

std::string aside_name(const std::string& name, int n) {
    return name + ".unreadable-" + std::to_string(n);
}

// Temporaries start with a dot: safe names never do, so a temporary can never be mistaken
// for (or collide with) a real file, and list() leaves them out.
std::string temp_name(const std::string& name) {
    return "." + name + ".tmp";
}

bool refuse_name(const std::string& name, const char* what) {
    if (is_safe_file_name(name)) return false;
    log_line(std::string("file store: refused to ") + what + " unsafe file name \"" + name + "\"");
    return true;
}

std::string errno_text(int err) {
    return std::strerror(err);
}

class DiskFileStore final : public FileStore {
public:
    explicit DiskFileStore(std::string directory) : dir_(std::move(directory)) {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (ec) log_line("file store: cannot create directory " + dir_ + ": " + ec.message());
    }

    std::optional<std::string> read(const std::string& name) override {
        if (refuse_name(name, "read")) return std::nullopt;
        const std::string path = path_of(name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) log_line("file store: cannot open " + path + ": " + errno_text(errno));
            return std::nullopt;
        }
        std::string content;
        char buffer[16384];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                log_line("file store: cannot read " + path + ": " + errno_text(errno));
                ok = false;
                break;
            }
            if (n == 0) break;
            if (content.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
                log_line("file store: " + path + " is too large to be a save file");
                ok = false;
                break;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        if (!ok) return std::nullopt;
        return content;
    }

    bool exists(const std::string& name) override {
        if (!is_safe_file_name(name)) return false;
        struct stat st {};
        return ::stat(path_of(name).c_str(), &st) == 0;
    }

    bool write(const std::string& name, std::string_view content, bool durable) override {
        if (refuse_name(name, "write")) {
            last_error = "unsafe file name";
            return false;
        }
        const std::string path = path_of(name);
        const std::string temp = path_of(temp_name(name));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return fail(path, "open", errno, -1, temp);
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(path, "write", errno, fd, temp);
            }
            done += static_cast<std::size_t>(n);
        }
        if (durable && ::fsync(fd) != 0) return fail(path, "sync", errno, fd, temp);
        // close() can report a deferred write error (NFS, some FUSE stores): check it too.
        if (::close(fd) != 0) return fail(path, "close", errno, -1, temp);
        if (::rename(temp.c_str(), path.c_str()) != 0) return fail(path, "rename", errno, -1, temp);
        if (durable) sync_directory();
        ++writes;
        bytes_written += content.size();
        return true;
    }

    std::optional<std::string> keep_aside(const std::string& name) override {
        if (refuse_name(name, "move aside")) return std::nullopt;
        if (!exists(name)) return std::nullopt;
        for (int n = 1; n <= kMaxKeptAside; ++n) {
            const std::string target = aside_name(name, n);
            if (exists(target)) continue;
            if (::rename(path_of(name).c_str(), path_of(target).c_str()) != 0) {
                log_line("file store: cannot move " + path_of(name) + " aside: " + errno_text(errno));
                return std::nullopt;
            }
            sync_directory();
            return target;
        }
        log_line("file store: too many unreadable copies of " + name + " kept aside already");
        return std::nullopt;
    }

    bool remove(const std::string& name) override {
        if (refuse_name(name, "remove")) return false;
        if (::unlink(path_of(name).c_str()) != 0) {
            if (errno != ENOENT)
                log_line("file store: cannot remove " + path_of(name) + ": " + errno_text(errno));
            return false;
        }
        return true;
    }

    std::vector<std::string> list() override {
        std::vector<std::string> names;
        DIR* d = ::opendir(dir_.c_str());
        if (!d) return names;
        while (const dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (!is_safe_file_name(n)) continue;
            struct stat st {};
            if (::stat(path_of(n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(std::move(n));
        }
        ::closedir(d);
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_of(const std::string& name) const { return dir_ + "/" + name; }

    // One line per failed write; the old file is untouched because only the temporary was written.
    bool fail(const std::string& path, const char* step, int err, int fd, const std::string& temp) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        last_error = errno_text(err);
        log_line("file store: cannot save " + path + " (" + step + "): " + last_error);
        return false;
    }

    // Makes the rename itself survive a power cut, not only the file's bytes.
    void sync_directory() {
        const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) return;
        ::fsync(dfd);
        ::close(dfd);
    }

    std::string dir_;
};

class MemoryFileStore final : public FileStore {
public:
    std::optional<std::string> read(const std::string& name) override {
        if (refuse_name(name, "read")) return std::nullopt;
        const auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

    bool exists(const std::string& name) override { return files_.count(name) != 0; }

    bool write(const std::string& name, std::string_view content, bool /*durable*/) override {
        if (refuse_name(name, "write")) return false;
        files_[name].assign(content);  // reuses the old text's memory: the clock rewrites two files a second
        ++writes;
        bytes_written += content.size();
        return true;
    }

    std::optional<std::string> keep_aside(const std::string& name) override {
        if (refuse_name(name, "move aside")) return std::nullopt;
        const auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        for (int n = 1; n <= kMaxKeptAside; ++n) {
            std::string target = aside_name(name, n);
            if (files_.count(target)) continue;
            files_[target] = std::move(it->second);
            files_.erase(name);
            return target;
        }
        log_line("file store: too many unreadable copies of " + name + " kept aside already");
        return std::nullopt;
    }

    bool remove(const std::string& name) override { return files_.erase(name) != 0; }

    std::vector<std::string> list() override {
        std::vector<std::string> names;
        names.reserve(files_.size());
        for (const auto& [n, _] : files_) names.push_back(n);
        return names;
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

bool is_safe_file_name(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == '.') return false;  // ".", "..", hidden files and our temporaries
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::unique_ptr<FileStore> make_disk_file_store(const std::string& directory) {
    return std::make_unique<DiskFileStore>(directory);
}

std::unique_ptr<FileStore> make_memory_file_store() {
    return std::make_unique<MemoryFileStore>();
}

}  // namespace engine
