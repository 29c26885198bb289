/*
 * Passes changes on to the inner store, then brings this object's public counters up to date and
 * signals the page.
 */
#include "platform_web/WebFiles.h"

#include "platform_web/JsBridge.h"

namespace platform_web {

// Must run after the inner call, or the counters copied here would miss that call's work. It is
// called whether or not the operation succeeded.
void WebFiles::changed() {
    bytes_written = inner_->bytes_written;
    writes = inner_->writes;
    orvik_js_files_changed();
}

bool WebFiles::write(const std::string& name, std::string_view content, bool durable) {
    bool ok = inner_->write(name, content, durable);
    // Callers look at this object's last_error, so the inner store's is copied over.
    last_error = inner_->last_error;
    changed();
    return ok;
}

bool WebFiles::write_set(const std::vector<engine::FileWrite>& files, bool durable) {
    bool ok = inner_->write_set(files, durable);
    last_error = inner_->last_error;
    changed();
    return ok;
}

std::optional<std::string> WebFiles::keep_aside(const std::string& name) {
    auto moved = inner_->keep_aside(name);
    changed();
    return moved;
}

bool WebFiles::remove(const std::string& name) {
    bool ok = inner_->remove(name);
    changed();
    return ok;
}

}  // namespace platform_web
