#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testenv {

struct CommandOutcome {
    int status = -1;  // the exit status; -1 when the command did not exit by itself
    std::string out;  // what it wrote to standard output
};

// Runs a shell command line to its end.
inline CommandOutcome run_command(const std::string& cmd) {
    CommandOutcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace testenv
