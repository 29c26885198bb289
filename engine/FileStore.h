#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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

std::unique_ptr<FileStore> make_disk_file_store(const std::string& directory);
std::unique_ptr<FileStore> make_memory_file_store();

}  // namespace engine
