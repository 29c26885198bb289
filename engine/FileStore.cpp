/*
 * Keeps files as name and text pairs in a map that lives as long as the store object, and supplies
 * the name rule, the aside naming and the default set write. Reading, writing and moving aside
 * first pass the name through refuse, which logs a bad one; the other lookups go straight to the
 * map. A set write is a run of single writes through the virtual write, so a derived store's own
 * write is used.
 */
#include "engine/FileStore.h"

#include <map>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxNameLength = 200;

class MemoryFileStore final : public FileStore {
public:
    std::optional<std::string> read(const std::string& name) override {
        if (refuse(name, "read")) return std::nullopt;
        const auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        // Returns a copy, so a later write to the same name leaves the caller's text as it was.
        return it->second;
    }

    bool exists(const std::string& name) override { return files_.count(name) != 0; }

    bool write(const std::string& name, std::string_view content, bool /*durable*/) override {
        if (refuse(name, "write")) return false;
        files_[name].assign(content);  // reuses the old text's memory: the clock rewrites two files a second
        ++writes;
        bytes_written += content.size();
        return true;
    }

    std::optional<std::string> keep_aside(const std::string& name) override {
        if (refuse(name, "move aside")) return std::nullopt;
        const auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        // Takes the lowest free number: with "pd.frm.unreadable-1" present, "pd.frm" becomes
        // "pd.frm.unreadable-2".
        for (int n = 1; n <= MAX_KEPT_ASIDE; ++n) {
            std::string target = aside_name(name, n);
            if (files_.count(target)) continue;
            // Adding the target does not invalidate `it`, since std::map insertion keeps iterators
            // valid. The text is moved, so the old entry must be erased next or exists would still
            // find it.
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
    static bool refuse(const std::string& name, const char* what) {
        if (is_safe_file_name(name)) return false;
        log_line(std::string("file store: refused to ") + what + " unsafe file name \"" + name + "\"");
        return true;
    }

    std::map<std::string, std::string> files_;
};

}  // namespace

bool FileStore::write_set(const std::vector<FileWrite>& files, bool durable) {
    for (const FileWrite& f : files)
        if (!write(f.name, f.content, durable)) return false;
    return true;
}

bool is_safe_file_name(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == '.') return false;  // ".", "..", hidden files and our temporaries
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up, as in UTF-8 names, would be negative and fail
        // the < 0x20 test without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string aside_name(const std::string& name, int n) {
    return name + ".unreadable-" + std::to_string(n);
}

std::unique_ptr<FileStore> make_memory_file_store() {
    return std::make_unique<MemoryFileStore>();
}

}  // namespace engine
