/*
 * Holds writes in memory in front of an inner store until `commit` hands them over as one set.
 * Reads look at the held content first, so a caller sees its latest write before it reaches the
 * disk. Names in `blocked_` are files of which no copy could be kept aside; `commit` holds their
 * new content back and tries the copy again each time. Names written without syncing gather in
 * `unsynced_` until a durable commit succeeds.
 */
#include "engine/StagedFileStore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

std::optional<std::string> StagedFileStore::read(const std::string& name) {
    if (const auto it = held_.find(name); it != held_.end()) return it->second;
    return inner_.read(name);
}

bool StagedFileStore::exists(const std::string& name) {
    return held_.count(name) != 0 || inner_.exists(name);
}

bool StagedFileStore::write(const std::string& name, std::string_view content, bool durable) {
    if (!is_safe_file_name(name)) return inner_.write(name, content, durable);  // refused and logged there
    held_[name].assign(content);
    fresh_ = true;
    // A durable write commits everything held, not just this file, so it also returns false while
    // another file stays blocked.
    return !durable || commit(true);
}

bool StagedFileStore::write_set(const std::vector<FileWrite>& files, bool durable) {
    for (const FileWrite& f : files)
        if (!is_safe_file_name(f.name)) return inner_.write(f.name, f.content, durable);
    // Content is held only after the whole set of names has passed, so one refused name leaves
    // none of the set behind.
    for (const FileWrite& f : files) held_[f.name].assign(f.content);
    fresh_ = true;
    return !durable || commit(true);
}

std::optional<std::string> StagedFileStore::keep_aside(const std::string& name) {
    auto moved = inner_.keep_aside(name);
    if (!moved && inner_.exists(name) && blocked_.insert(name).second)
        log_line("file store: no copy of " + name + " could be kept aside; it is not overwritten");
    return moved;
}

bool StagedFileStore::try_keep_aside(const std::string& name) {
    // A file that no longer exists has nothing to lose, so it counts as done and its name is
    // unblocked.
    if (!inner_.exists(name)) return true;
    const auto moved = inner_.keep_aside(name);
    if (moved) log_line("file store: " + name + " is kept as " + *moved + " at last");
    return moved.has_value();
}

bool StagedFileStore::remove(const std::string& name) {
    const bool held = held_.erase(name) != 0;
    blocked_.erase(name);
    // A file that was only held never reached the disk: nothing to take away there.
    if (held && !inner_.exists(name)) return true;
    return inner_.remove(name) || held;
}

std::vector<std::string> StagedFileStore::list() {
    std::vector<std::string> names = inner_.list();
    for (const auto& [name, _] : held_)
        if (!std::binary_search(names.begin(), names.end(), name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool StagedFileStore::commit(bool durable) {
    fresh_ = false;
    std::string blocked_reason;
    // Blocked names are retried before the set is built, so a file whose copy now succeeds is
    // written in this same commit.
    for (auto it = blocked_.begin(); it != blocked_.end();)
        if (try_keep_aside(*it)) {
            it = blocked_.erase(it);
        } else {
            if (blocked_reason.empty()) blocked_reason = "no copy of " + *it + " could be kept aside";
            ++it;
        }
    std::vector<FileWrite> set;
    // The set gets copies of the contents; the held ones stay until the write has succeeded, so a
    // failed commit can be repeated.
    for (const auto& [name, content] : held_)
        if (!blocked_.count(name)) set.push_back({name, content});
    bool written = true;
    if (!set.empty()) {
        // The inner counters are running totals, so only the growth is added: from 500 to 620
        // bytes adds 120.
        const std::size_t bytes0 = inner_.bytes_written, writes0 = inner_.writes;
        written = inner_.write_set(set, durable);
        bytes_written += inner_.bytes_written - bytes0;
        writes += inner_.writes - writes0;
        if (written) {
            for (const FileWrite& f : set) {
                if (!durable) unsynced_.insert(f.name);
                held_.erase(f.name);
            }
        } else {
            last_error = inner_.last_error.empty() ? "the files could not be written" : inner_.last_error;
        }
    }
    // An empty set leaves `written` true, so a durable commit with nothing to write still syncs
    // files from earlier commits.
    if (durable && written) {
        for (const std::string& name : unsynced_) inner_.sync(name);
        unsynced_.clear();
    }
    if (!written)
        failure_ = last_error;
    else
        failure_ = blocked_reason;
    // False after a failed write, and also after a good one that left blocked files held.
    return held_.empty();
}

}  // namespace engine
