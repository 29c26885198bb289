#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/FileStore.h"

namespace killplay {

// The disk store with a word before and after every set written to it: the player reports
// the state it is saving before its files go to the disk, and again once they are there.
class LedgerStore final : public engine::FileStore {
public:
    LedgerStore(engine::FileStore& inner, std::function<void()> before, std::function<void(bool)> after)
        : inner_(inner), before_(std::move(before)), after_(std::move(after)) {}

    std::optional<std::string> read(const std::string& name) override { return inner_.read(name); }
    bool exists(const std::string& name) override { return inner_.exists(name); }
    bool write(const std::string& name, std::string_view content, bool durable) override {
        return write_set({{name, content}}, durable);
    }
    bool write_set(const std::vector<engine::FileWrite>& files, bool durable) override {
        before_();
        const bool written = inner_.write_set(files, durable);
        last_error = inner_.last_error;
        after_(written);
        return written;
    }
    bool sync(const std::string& name) override { return inner_.sync(name); }
    std::optional<std::string> keep_aside(const std::string& name) override {
        return inner_.keep_aside(name);
    }
    bool remove(const std::string& name) override { return inner_.remove(name); }
    std::vector<std::string> list() override { return inner_.list(); }

private:
    engine::FileStore& inner_;
    std::function<void()> before_;
    std::function<void(bool)> after_;
};

}  // namespace killplay
