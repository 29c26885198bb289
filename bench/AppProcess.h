#pragma once
// Starting the orvik program from a benchmark: headless unless a display is there, in a
// fresh user directory, with its output captured.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class AppProcess {
public:
    explicit AppProcess(std::vector<std::string> args) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvik-bench-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::vector<std::string> argv = {ORVIK_APP_BIN, "--user-dir", (dir_ / "user").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        start_ = std::chrono::steady_clock::now();
        if (posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_fd_ = out[0];
    }

    ~AppProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_fd_ >= 0) close(out_fd_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Reads the program's output up to its end; the seconds from the spawn to the first line.
    double read_all(std::string& text) {
        char buf[256];
        double first_line = -1;
        ssize_t n;
        while ((n = read(out_fd_, buf, sizeof buf)) > 0) {
            if (first_line < 0) first_line = seconds_since_start();
            text.append(buf, std::size_t(n));
        }
        return first_line;
    }

    // Waits for the exit; its status, and the process's own CPU use in `usage`.
    int wait(rusage& usage) {
        int status = 0;
        wait4(pid_, &status, 0, &usage);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    double seconds_since_start() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int out_fd_ = -1;
    bool exited_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace bench
