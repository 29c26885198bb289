// orvik-soak: a random player on the headless game for a long run, checking the game's
// invariants after every step. Same seed, same run: a failure is replayed by its seed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "Bot.h"
#include "engine/Log.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: orvik-soak [--ticks N] [--seed N] [--data-dir DIR] [--trace]\n");
    // Bad arguments exit with 2, so a calling script can tell them from 1, a broken invariant, and
    // 0, a run that held.
    return 2;
}

// Takes the text only if all of it is a decimal number above zero: "250" passes, while "", "12x",
// "0" and "-5" are refused. `out` is overwritten even on refusal, so a caller must not go on with
// it after false.
bool parse_count(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0' && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a value already in the environment, so a run can still be given another
    // driver from outside. Both are set before the Sim is built.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    long long ticks = 1000000, seed = 1;
    bool trace = false;
    sim::SimOptions options;
    options.memory = true;
    for (int i = 1; i < argc; ++i) {
        bool has_value = i + 1 < argc;
        // A refused number makes the whole condition false, and the argument then drops through
        // the other branches to usage().
        if (std::strcmp(argv[i], "--ticks") == 0 && has_value && parse_count(argv[i + 1], ticks)) {
            ++i;
        } else if (std::strcmp(argv[i], "--seed") == 0 && has_value && parse_count(argv[i + 1], seed)) {
            ++i;
        } else if (std::strcmp(argv[i], "--trace") == 0) {
            trace = true;
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && has_value) {
            options.data_dir = argv[++i];
        } else {
            return usage();
        }
    }
    options.seed = std::uint64_t(seed);

    // The game's log would be millions of lines: keep the count and the last few for a failure.
    long long log_lines = 0;
    std::deque<std::string> last_log;
    // Set before the Sim is built, so lines logged during its construction count too. The sink
    // holds references to the two locals above, which are declared before `sim` and so outlive it.
    engine::set_log_sink([&](std::string_view line) {
        ++log_lines;
        // Stored as an owned string, since the view need not stay valid after the call.
        last_log.emplace_back(line);
        if (last_log.size() > 20) last_log.pop_front();
    });

    auto started = std::chrono::steady_clock::now();
    sim::Sim sim(options);
    soak::Bot bot(sim, std::uint64_t(seed), ticks);
    bot.trace = trace;
    auto broken = bot.run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("soak: seed %lld, %lld ticks, %lld steps in %.1f s; level %d reached; zones seen:", seed,
                bot.ticks(), bot.steps(), seconds, bot.max_level());
    for (const auto& z : bot.zones_seen()) std::printf(" %s", z.c_str());
    std::printf("; at most %zu nodes\nsoak: actions:", bot.max_nodes());
    for (const auto& [name, n] : bot.action_counts()) std::printf(" %s %lld", name.c_str(), n);
    // What the play came to: the game's own counters (harvests, products, workers), the plots
    // by state, the stacks held, the quests done.
    const nlohmann::json end = bot.state();
    // Ordered by state for printing; a plot without a "plot_state" is counted under -1.
    std::map<int, int> plots_by_state;
    const nlohmann::json zones = end.value("zones", nlohmann::json::object());
    for (const auto& zone : zones)
        for (const auto& p : zone.value("plots", nlohmann::json::array()))
            ++plots_by_state[p.value("plot_state", -1)];
    std::printf("\nsoak: counted %s; plots by state:",
                end.value("achievements_progress", nlohmann::json::object()).dump().c_str());
    for (const auto& [state, n] : plots_by_state) std::printf(" %d: %d", state, n);
    int quests_done = 0;
    // Only a JSON true adds one: {"a": true, "b": false} gives 1.
    for (const auto& done : end.value("quests_complete", nlohmann::json::object()))
        quests_done += done == true;
    std::printf("; %zu stacks; %d quests done; %lld log lines\n",
                end.value("inventory", nlohmann::json::array()).size(), quests_done, log_lines);
    // The summary above is printed for good and failed runs alike; only a failure goes on to the
    // step history and kept log lines.
    if (broken.empty()) return 0;
    std::printf("soak: FAILED after step %lld, tick %lld:\n", bot.steps(), bot.ticks());
    for (const auto& b : broken) std::printf("  %s\n", b.c_str());
    std::printf("soak: the last steps:\n");
    for (const auto& h : bot.history()) std::printf("  %s\n", h.c_str());
    std::printf("soak: the last log lines:\n");
    for (const auto& l : last_log) std::printf("  %s\n", l.c_str());
    return 1;
}
