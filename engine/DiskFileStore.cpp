// The store on a directory of the disk. Every write goes to a fresh temporary beside the file
// and is renamed over it; a set of files is decided by a small record written once all their
// temporaries are whole, so a crash leaves either the whole set or none of it. Nothing is ever
// opened through a symbolic link, and only regular files are read.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/FileStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

// A save file is a few kilobytes; anything far larger is not ours and is not read into memory.
constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxRecordBytes = 64u * 1024u;
// Spare temporary names, for when something that cannot be removed sits at the first one.
constexpr int kTempNames = 4;
// The record of a set write: one "temporary<TAB>name" line a file, then "end".
constexpr const char* kRecord = ".save-set.commit";
constexpr std::string_view kRecordEnd = "end\n";

// Temporaries start with a dot: safe names never do, so a temporary can never be mistaken
// for (or collide with) a real file, and list() leaves them out.
std::string temp_name(const std::string& name, int k) {
    std::string t = "." + name + ".tmp";
    if (k > 0) t += "-" + std::to_string(k);
    return t;
}

std::optional<std::string> file_of_temp(std::string_view t) {
    if (t.size() < 2 || t.front() != '.') return std::nullopt;
    t.remove_prefix(1);
    if (t.size() > 2 && t[t.size() - 2] == '-' && t.back() >= '1' && t.back() <= '9') t.remove_suffix(2);
    if (!t.ends_with(".tmp")) return std::nullopt;
    t.remove_suffix(4);
    if (!is_safe_file_name(t)) return std::nullopt;
    return std::string(t);
}

// The record's pairs, or nothing when it was cut short or is not one of ours.
std::optional<std::vector<std::pair<std::string, std::string>>> parse_record(std::string_view text) {
    if (!(text == kRecordEnd || text.ends_with("\n" + std::string(kRecordEnd)))) return std::nullopt;
    text.remove_suffix(kRecordEnd.size());
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        std::string temp(line.substr(0, tab)), name(line.substr(tab + 1));
        if (file_of_temp(temp) != name) return std::nullopt;
        out.emplace_back(std::move(temp), std::move(name));
    }
    return out;
}

std::string errno_text(int err) {
    return std::strerror(err);
}

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

bool refuse_name(const std::string& name, const char* what) {
    if (is_safe_file_name(name)) return false;
    log_line(std::string("file store: refused to ") + what + " unsafe file name \"" + name + "\"");
    return true;
}

// Takes whatever sits at a path out of the way: a file, a link (never its target), or an
// empty directory. False when it is still there.
bool remove_entry(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (errno == EISDIR || errno == EPERM) return ::rmdir(path.c_str()) == 0;
    return false;
}

enum class Opened { file, missing, refused };

class DiskFileStore final : public FileStore {
public:
    explicit DiskFileStore(std::string directory) : dir_(std::move(directory)) {
        // SDL's folder ends with a slash; the names are joined with one of our own.
        while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (ec) log_line("file store: cannot create directory " + dir_ + ": " + ec.message());
        settle();
    }

    std::optional<std::string> read(const std::string& name) override {
        if (refuse_name(name, "read")) return std::nullopt;
        std::string content;
        if (read_regular(path_of(name), content, kMaxReadBytes) != Opened::file) return std::nullopt;
        return content;
    }

    bool exists(const std::string& name) override {
        if (!is_safe_file_name(name)) return false;
        struct stat st {};
        return ::lstat(path_of(name).c_str(), &st) == 0;
    }

    bool write(const std::string& name, std::string_view content, bool durable) override {
        return write_set({FileWrite{name, content}}, durable);
    }

    bool write_set(const std::vector<FileWrite>& files, bool durable) override {
        for (const FileWrite& f : files)
            if (refuse_name(f.name, "write")) {
                last_error = "unsafe file name";
                return false;
            }
        // A set whose renames failed half way is finished before anything new is written.
        if (record_left_ && !settle()) {
            last_error = "an earlier save could not be finished";
            return false;
        }
        std::vector<std::string> temps;
        const auto discard = [&] {
            for (const std::string& t : temps) ::unlink(t.c_str());
        };
        for (const FileWrite& f : files) {
            std::string temp;
            if (!write_temp(f, durable, temp)) {
                discard();
                return false;
            }
            temps.push_back(std::move(temp));
        }
        // One file is replaced by its rename alone; several are decided by the record.
        const bool recorded = files.size() > 1;
        if (recorded) {
            std::string record;
            for (std::size_t i = 0; i < files.size(); ++i)
                record += temps[i].substr(dir_.size() + 1) + '\t' + files[i].name + '\n';
            record += kRecordEnd;
            if (!write_record(record, durable)) {
                discard();
                return false;
            }
            record_left_ = true;
        }
        for (std::size_t i = 0; i < files.size(); ++i)
            if (::rename(temps[i].c_str(), path_of(files[i].name).c_str()) != 0) {
                const int err = errno;
                // A decided set keeps its temporaries for settle() to finish; a lone file's goes.
                if (!recorded) discard();
                return fail(path_of(files[i].name), "rename", err);
            }
        if (durable) sync_directory();
        if (recorded) {
            ::unlink(path_of(kRecord).c_str());
            record_left_ = false;
        }
        for (const FileWrite& f : files) {
            ++writes;
            bytes_written += f.content.size();
        }
        return true;
    }

    bool sync(const std::string& name) override {
        if (refuse_name(name, "sync")) return false;
        const std::string path = path_of(name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return false;
        struct stat st {};
        const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) == 0;
        ::close(fd);
        if (ok) sync_directory();
        return ok;
    }

    std::optional<std::string> keep_aside(const std::string& name) override {
        if (refuse_name(name, "move aside")) return std::nullopt;
        if (!exists(name)) return std::nullopt;
        for (int n = 1; n <= MAX_KEPT_ASIDE; ++n) {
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
        for (std::string& n : entries()) {
            if (!is_safe_file_name(n)) continue;
            struct stat st {};
            if (::lstat(path_of(n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(std::move(n));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_of(const std::string& name) const { return dir_ + "/" + name; }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        DIR* d = ::opendir(dir_.c_str());
        if (!d) return names;
        while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
        ::closedir(d);
        return names;
    }

    // Regular files only, never through a link, and without waiting on a FIFO's writer.
    Opened read_regular(const std::string& path, std::string& content, std::size_t cap) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return Opened::missing;
            log_line("file store: cannot open " + path + ": " + errno_text(errno));
            return Opened::refused;
        }
        if (!S_ISREG(st.st_mode)) {
            log_line("file store: refused to read " + path + ": it is " + kind_of(st.st_mode));
            return Opened::refused;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) return Opened::missing;
            log_line("file store: cannot open " + path + ": " + errno_text(errno));
            return Opened::refused;
        }
        // Checked again on what was opened: the entry may have changed since the look.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            log_line("file store: refused to read " + path + ": it is " + kind_of(st.st_mode));
            ::close(fd);
            return Opened::refused;
        }
        char buffer[16384];
        Opened result = Opened::file;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                log_line("file store: cannot read " + path + ": " + errno_text(errno));
                result = Opened::refused;
                break;
            }
            if (n == 0) break;
            if (content.size() + static_cast<std::size_t>(n) > cap) {
                log_line("file store: " + path + " is too large to be a save file");
                result = Opened::refused;
                break;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return result;
    }

    // A new file that nothing else can have opened or linked: a stale temporary (or a link,
    // or an empty directory) at the name is removed first; what cannot be removed is left
    // alone and the next spare name is used.
    int open_fresh(const std::string& path, bool& blocked) {
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        blocked = false;
        const int fd = ::open(path.c_str(), flags, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
        if (!remove_entry(path)) {
            blocked = true;
            errno = EEXIST;
            return -1;
        }
        return ::open(path.c_str(), flags, 0644);
    }

    bool write_temp(const FileWrite& f, bool durable, std::string& temp) {
        int fd = -1;
        bool blocked = true;
        for (int k = 0; k < kTempNames && fd < 0 && blocked; ++k) {
            temp = path_of(temp_name(f.name, k));
            fd = open_fresh(temp, blocked);
        }
        if (fd < 0) return fail(path_of(f.name), "open", errno);
        return fill(fd, f.content, durable, path_of(f.name), temp);
    }

    bool write_record(const std::string& record, bool durable) {
        const std::string path = path_of(kRecord);
        bool blocked = false;
        const int fd = open_fresh(path, blocked);
        if (fd < 0) return fail(path, "open", errno);
        if (!fill(fd, record, durable, path, path)) return false;
        // The record must be on the disk before the first rename is.
        if (durable) sync_directory();
        return true;
    }

    // Writes the whole content and closes; on failure the file is removed again.
    bool fill(int fd, std::string_view content, bool durable, const std::string& path,
              const std::string& temp) {
        std::size_t done = 0;
        const char* step = nullptr;
        int err = 0;
        while (done < content.size() && !step) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n >= 0)
                done += static_cast<std::size_t>(n);
            else if (errno != EINTR)
                step = "write", err = errno;
        }
        if (!step && durable && ::fsync(fd) != 0) step = "sync", err = errno;
        // close() can report a deferred write error (NFS, some FUSE stores): check it too.
        if (::close(fd) != 0 && !step) step = "close", err = errno;
        if (!step) return true;
        ::unlink(temp.c_str());
        return fail(path, step, err);
    }

    // Finishes a set write whose record is complete, discards one whose record is not, and
    // removes every stale temporary. False when a decided set could not be finished.
    bool settle() {
        bool finished = true;
        bool changed = false;
        std::string text;
        const std::string record = path_of(kRecord);
        struct stat st {};
        if (::lstat(record.c_str(), &st) == 0) {
            const bool whole = read_regular(record, text, kMaxRecordBytes) == Opened::file;
            const auto pairs = whole ? parse_record(text) : std::nullopt;
            if (pairs) {
                for (const auto& [temp, name] : *pairs) {
                    if (::lstat(path_of(temp).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
                    if (::rename(path_of(temp).c_str(), path_of(name).c_str()) != 0) {
                        log_line("file store: cannot finish saving " + path_of(name) + ": " +
                                 errno_text(errno));
                        finished = false;
                    }
                }
                if (finished)
                    log_line("file store: finished a save of " + std::to_string(pairs->size()) +
                             " files that was cut short");
            } else {
                log_line("file store: discarded a save of several files cut short before it was complete");
            }
            if (finished) remove_entry(record);
            changed = true;
        }
        if (finished)
            for (const std::string& n : entries()) {
                if (!file_of_temp(n)) continue;
                changed = true;
                if (!remove_entry(path_of(n)))
                    log_line("file store: cannot remove the stale temporary " + path_of(n));
            }
        if (changed) sync_directory();
        record_left_ = !finished;
        return finished;
    }

    // One line per failed write; the old file is untouched because only the temporary was written.
    bool fail(const std::string& path, const char* step, int err) {
        last_error = errno_text(err);
        log_line("file store: cannot save " + path + " (" + step + "): " + last_error);
        return false;
    }

    // Makes the renames themselves survive a power cut, not only the files' bytes.
    void sync_directory() {
        const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) return;
        ::fsync(dfd);
        ::close(dfd);
    }

    std::string dir_;
    bool record_left_ = false;  // a set's renames failed half way: its record is still there
};

}  // namespace

std::unique_ptr<FileStore> make_disk_file_store(const std::string& directory) {
    return std::make_unique<DiskFileStore>(directory);
}

}  // namespace engine
