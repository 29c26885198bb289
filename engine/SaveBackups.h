#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileStore.h"

namespace engine {

// Rolling numbered copies kept in a file store beside what they copy: "backup-1.json",
// "backup-2.json" and on. Each copy is one file written whole by the store's atomic write, so a
// copy cut short by a crash is simply not there. The newest `keep` stay; older ones are removed.
class SaveBackups {
public:
    static constexpr const char* PREFIX = "backup-";
    static constexpr const char* SUFFIX = ".json";

    SaveBackups(FileStore& store, std::size_t keep) : store_(store), keep_(keep) {}

    // The names of the copies there are, newest first.
    std::vector<std::string> newest_first() const;
    // Writes `content` as the newest copy, synced to the disk, then removes the copies beyond
    // `keep`. False (nothing removed, and nothing left to be written later) when it could not
    // be written.
    bool add(std::string_view content);
    // The number in a copy's name; nothing for a name that is no copy.
    static std::optional<unsigned long long> number_of(std::string_view name);

private:
    FileStore& store_;
    std::size_t keep_;
};

}  // namespace engine
