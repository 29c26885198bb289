/*
 * Sends log lines to one shared sink, or to standard error while it is empty; nested captures must
 * end in reverse order, since each restores the sink it found.
 */
#include "engine/Log.h"

#include <iostream>

namespace engine {
namespace {
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}
}  // namespace

void log_line(std::string_view line) {
    if (sink())
        sink()(line);
    else
        std::cerr << line << '\n';
}

void set_log_sink(std::function<void(std::string_view)> s) {
    sink() = std::move(s);
}

LogCapture::LogCapture() : previous_(sink()) {
    // The sink keeps this object's address, so the capture must not be copied or moved.
    set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
}
LogCapture::~LogCapture() {
    set_log_sink(previous_);
}

bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    // A line holding the fragment twice counts once.
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
