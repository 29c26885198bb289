#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The console log. Every refused action and every skipped bad input writes one line here.
// Tests and the driver can capture the lines.
void log_line(std::string_view line);
// Replaces the sink (default: standard error). Pass nullptr to restore the default.
void set_log_sink(std::function<void(std::string_view)> sink);

// Collects log lines while it lives; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines;
    bool contains(std::string_view fragment) const;
    // How many lines hold the fragment: tests pin the line they mean, not how many others there are.
    int count(std::string_view fragment) const;

private:
    std::function<void(std::string_view)> previous_;
};

}  // namespace engine
