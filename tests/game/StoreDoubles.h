/*
 * Puts a switchable failure and a call log in front of an in-memory store. Every operation that
 * goes through ends in inner_, while write() and sync() also leave records that count() and
 * synced() read back. Setting fail_writes affects only later writes, so files stored earlier can
 * still be read.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileStore.h"
#include "engine/Log.h"

namespace orvik::testing {

// A memory store that can be told to fail every write, as a full or read-only disk does, and that
// records each write it was asked for.
class FlakyStore : public engine::FileStore {
public:
    struct WriteCall {
        std::string name;
        bool durable;
        bool ok;
    };

    bool fail_writes = false;
    std::string fail_reason = "No space left on device";
    std::vector<WriteCall> calls;
    std::vector<std::string> syncs;  // files synced without being written

    std::optional<std::string> read(const std::string& name) override { return inner_->read(name); }
    bool exists(const std::string& name) override { return inner_->exists(name); }
    bool write(const std::string& name, std::string_view content, bool durable) override {
        // Returns before inner_ is touched, so the file keeps its former content and the write
        // totals stay as they were. The attempt is still logged, with ok false.
        if (fail_writes) {
            calls.push_back({name, durable, false});
            last_error = fail_reason;
            engine::log_line("file store: cannot save " + name + ": " + fail_reason);
            return false;
        }
        calls.push_back({name, durable, true});
        const bool ok = inner_->write(name, content, durable);
        ++writes;
        bytes_written += content.size();
        return ok;
    }
    bool sync(const std::string& name) override {
        syncs.push_back(name);
        return inner_->exists(name);
    }
    std::optional<std::string> keep_aside(const std::string& name) override {
        return inner_->keep_aside(name);
    }
    bool remove(const std::string& name) override { return inner_->remove(name); }
    std::vector<std::string> list() override { return inner_->list(); }

    // Refused writes are left out. After one refused, one plain and one durable write of a name,
    // this gives 2, or 1 with durable_only.
    int count(const std::string& name, bool durable_only = false) const {
        int n = 0;
        for (const auto& c : calls)
            if (c.name == name && c.ok && (!durable_only || c.durable)) ++n;
        return n;
    }

    int synced(const std::string& name) const {
        return static_cast<int>(std::count(syncs.begin(), syncs.end(), name));
    }

private:
    std::unique_ptr<engine::FileStore> inner_ = engine::make_memory_file_store();
};

}  // namespace orvik::testing
