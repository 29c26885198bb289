#pragma once
// A program started from a benchmark with its standard input and output on pipes, so the
// benchmark can talk to it line by line and read its memory and I/O from /proc.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class ChildProcess {
public:
    // `log` receives the program's standard error (a file name; /dev/null by default).
    explicit ChildProcess(std::vector<std::string> argv, const std::string& log = "/dev/null") {
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }

    ~ChildProcess() {
        if (to_) fclose(to_);
        if (pid_ > 0 && !exited_) {
            // Asked first, so a display server removes its socket and lock.
            kill(pid_, SIGTERM);
            for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(20000);
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (from_) fclose(from_);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 && to_ && from_; }
    pid_t pid() const { return pid_; }

    // Sends one line and reads the one line it answers ("" when the program is gone).
    std::string ask(const std::string& line) {
        if (!started()) return {};
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        std::string answer;
        int c;
        while ((c = std::fgetc(from_)) != EOF && c != '\n') answer.push_back(char(c));
        answered_bytes_ += answer.size() + 1;
        return answer;
    }

    // Closes its input and waits for the exit; the exit status, or -1.
    int finish() {
        if (to_) fclose(to_);
        to_ = nullptr;
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A "Name: value kB" line of /proc/PID/status, in kB (VmRSS: resident now, VmHWM: the peak).
    long status_kb(const std::string& name) const { return proc_field("status", name + ":"); }
    // A "name: value" line of /proc/PID/io (wchar: bytes handed to write calls).
    long io_field(const std::string& name) const { return proc_field("io", name + ":"); }
    // The bytes of the answers read so far: they went through write calls too.
    long answered_bytes() const { return long(answered_bytes_); }

private:
    long proc_field(const std::string& file, const std::string& key) const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/" + file);
        std::string k;
        long v = -1;
        while (in >> k) {
            if (k == key) {
                in >> v;
                return v;
            }
            in.ignore(1 << 12, '\n');
        }
        return -1;
    }

    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    bool exited_ = false;
    std::size_t answered_bytes_ = 0;
};

}  // namespace bench
