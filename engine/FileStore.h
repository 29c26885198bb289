#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One file of a set written together.
struct FileWrite {
    std::string name;
    std::string_view content;
};

// Every file the game keeps goes through a FileStore rooted at the per-user directory.
// Names are plain file names ("pd.frm"), never paths: a name with a separator or ".." is refused.
class FileStore {
public:
    virtual ~FileStore() = default;

    // The whole content, or nullopt when the file is missing or cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool exists(const std::string& name) = 0;
    // Replaces the file as a whole: either the new content is there afterwards or the old
    // one still is. `durable` also syncs the file and its directory to the disk.
    // Returns false (and logs one line) on failure.
    virtual bool write(const std::string& name, std::string_view content, bool durable = false) = 0;
    // Replaces several files as one unit: after a crash at any moment either every one holds
    // its new content or every one its old. False (nothing replaced) on failure. A store whose
    // files cannot be torn by a crash of the program writes them one after the other.
    virtual bool write_set(const std::vector<FileWrite>& files, bool durable);
    // Syncs a file already written to the disk, without writing it again.
    virtual bool sync(const std::string& name) { return exists(name); }
    // Moves an unreadable file out of the way under a new name, so it is never overwritten.
    // Returns the new name, or nullopt when nothing was moved.
    virtual std::optional<std::string> keep_aside(const std::string& name) = 0;
    virtual bool remove(const std::string& name) = 0;
    virtual std::vector<std::string> list() = 0;
    // Why the last failed write failed ("No space left on device"), for the player's warning.
    std::string last_error;
    // Counters for the benchmarks.
    std::size_t bytes_written = 0;
    std::size_t writes = 0;
};

// Whether a name is a plain file name that cannot leave the store's directory.
bool is_safe_file_name(std::string_view name);
// The name a file is kept aside under, the n-th time (from 1).
std::string aside_name(const std::string& name, int n);
// How many aside copies of one file a store keeps at most.
constexpr int MAX_KEPT_ASIDE = 1000;

// A store on a directory of the disk. Opening it finishes a set write that a crash cut short
// after it was decided, and discards one cut short before, with every stale temporary.
std::unique_ptr<FileStore> make_disk_file_store(const std::string& directory);
std::unique_ptr<FileStore> make_memory_file_store();

}  // namespace engine
