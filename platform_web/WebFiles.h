#pragma once
#include <memory>

#include "engine/FileStore.h"

namespace platform_web {

// The game's files on the in-memory file system, written by the desktop's own store (the
// same rules: temporaries renamed over, files kept aside), and copied to the browser's
// storage after every change. This store tells the page that something changed; the page
// copies the whole folder at the end of the step, so the copy is never of a half-done save.
class WebFiles : public engine::FileStore {
public:
    explicit WebFiles(std::unique_ptr<engine::FileStore> inner) : inner_(std::move(inner)) {}

    std::optional<std::string> read(const std::string& name) override { return inner_->read(name); }
    bool exists(const std::string& name) override { return inner_->exists(name); }
    bool write(const std::string& name, std::string_view content, bool durable = false) override;
    bool write_set(const std::vector<engine::FileWrite>& files, bool durable) override;
    bool sync(const std::string& name) override { return inner_->sync(name); }
    std::optional<std::string> keep_aside(const std::string& name) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> list() override { return inner_->list(); }

private:
    void changed();

    std::unique_ptr<engine::FileStore> inner_;
};

}  // namespace platform_web
