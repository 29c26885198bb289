#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/FileStore.h"

namespace engine {

// The one way into the save files: writes are held here and reach the store below together at
// commit(), as one set, so what one action or tick changed in several files is saved whole or
// not at all. Reads see the held content. A file whose write fails stays held and is written
// at the next commit; one that could not be kept aside is never overwritten.
class StagedFileStore final : public FileStore {
public:
    explicit StagedFileStore(FileStore& inner) : inner_(inner) {}

    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    // Held until the next commit; a durable write commits at once, with everything held.
    bool write(const std::string& name, std::string_view content, bool durable = false) override;
    bool write_set(const std::vector<FileWrite>& files, bool durable) override;
    bool sync(const std::string& name) override { return inner_.sync(name); }
    // When no copy can be made of a file that is there, the file is held back from every
    // write until one can.
    std::optional<std::string> keep_aside(const std::string& name) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override;

    // Writes every held file as one set; `durable` also syncs it and every file written since
    // the last sync (without writing those again). False when anything is still held after.
    bool commit(bool durable = false);
    // Whether anything was written here since the last commit.
    bool has_new() const { return fresh_; }
    // Why saving does not work now (the store's reason), or empty once nothing waits after
    // a failed write.
    const std::string& failure() const { return failure_; }

private:
    bool try_keep_aside(const std::string& name);

    FileStore& inner_;
    std::map<std::string, std::string> held_;
    std::set<std::string> blocked_;   // could not be kept aside: not to be overwritten
    std::set<std::string> unsynced_;  // written since the last sync
    std::string failure_;
    bool fresh_ = false;
};

}  // namespace engine
