// orvik-sim: plays the game headless from a script of commands, one a line.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Sim.h"
#include "platform/DataFolder.h"

namespace {

// The returned 2 lets a caller leave with `return usage()`; --help wants just the text and exits
// with 0.
int usage() {
    std::cerr << "usage: orvik-sim [--user-dir DIR] [--data-dir DIR] [--memory] [--seed N]\n"
                 "                 [--game-service] [SCRIPT]\n"
                 "  reads commands from SCRIPT, or from standard input without one\n";
    return 2;
}

}  // namespace

// Exits with 0 when no command failed or help was asked for, 1 when at least one command failed,
// and 2 when the arguments, the data directory or the script stopped the run before its first
// command.
int main(int argc, char** argv) {
    // Never open a real window or sound card, whatever the environment says otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    sim::SimOptions options;
    std::optional<std::string> data_dir;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value it takes, so the loop does not read it again as an option or a
        // script name; nullptr when the option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--user-dir") {
            const char* v = value();
            if (!v) return usage();
            options.user_dir = v;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return usage();
            data_dir = v;
        } else if (arg == "--memory") {
            options.memory = true;
        } else if (arg == "--game-service") {
            options.game_service = true;
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) return usage();
            char* end = nullptr;
            options.seed = std::strtoull(v, &end, 10);
            // strtoull stops at the first character it cannot use and accepts a minus sign, so the
            // text itself is checked: an empty value, `12x` (end stops at the x) and `-5` are all
            // refused.
            if (*v == '\0' || *end != '\0' || *v == '-') return usage();
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg.starts_with("--") || !script.empty()) {
            return usage();
        } else {
            script = arg;
        }
    }

    std::string error;
    if (auto found = platform::find_data_dir(data_dir, error)) {
        options.data_dir = *found;
    } else {
        std::cerr << "orvik-sim: " << error << "\n";
        return 2;
    }

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "orvik-sim: cannot read " << script << "\n";
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;

    sim::Sim sim(options);
    std::string line;
    int line_number = 0, first_failure = 0;
    // The quit is tested first, so no further line is read after it; reading could block on
    // standard input.
    while (!sim.quit_requested() && std::getline(in, line)) {
        ++line_number;
        int before = sim.failures();
        std::string answer = sim.run_line(line);
        if (!answer.empty()) std::cout << answer << std::endl;
        if (sim.failures() > before && first_failure == 0) first_failure = line_number;
    }
    sim.finish();
    if (sim.failures() == 0) return 0;
    // The answers are on standard output; say where to look among them.
    std::cerr << "orvik-sim: " << sim.failures() << (sim.failures() == 1 ? " command" : " commands")
              << " failed, the first on line " << first_failure << "\n";
    return 1;
}
