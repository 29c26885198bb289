// orvik-balance: plays new games as a player on a schedule of attention and prints the
// milestone table of the progression. See docs/balance.md.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "Run.h"
#include "engine/Log.h"

namespace {

const char* const USAGE =
    "usage: orvik-balance [--hours H] [--schedule attentive|casual|EVERY@UNTIL,...,EVERY]\n"
    "                     [--seed N] [--data-dir DIR] [--csv FILE] [--check] [--compare] [--dump]\n"
    "  --check    exit 1 when a milestone leaves its target range within the hours played\n"
    "  --compare  play the attentive and the casual schedule side by side (default 20 hours)\n"
    "  --dump     print the game's state at the end, as orvik-sim's dump does\n";

void print_summary(const balance::RunResult& r) {
    using balance::hours_text;
    std::printf("played %s (%lld looks, %s active): level %d, %d quests handed in\n",
                hours_text(r.played).c_str(), r.looks, hours_text(r.active).c_str(), r.level, r.quests);
    std::printf("longest stretch without progress: %s\n", hours_text(r.longest_standstill).c_str());
    const std::pair<const char*, const balance::CurrencyUse*> uses[] = {
        {"silver", &r.silver}, {"gold", &r.gold}, {"gems", &r.gems}};
    for (const auto& [name, u] : uses)
        std::printf("%s: most held %lld; longest unspent %s (holding %lld)\n", name, u->most,
                    hours_text(u->longest_unspent).c_str(), u->held_then);
    std::printf("simulated in %.2f s of wall time; %zu nodes in the tree at the end\n", r.wall_seconds,
                r.nodes_at_end);
}

}  // namespace

int main(int argc, char** argv) {
    balance::RunOptions options;
    bool check = false;
    bool compare = false;
    bool dump = false;
    bool hours_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        try {
            if (a == "--hours" && has_value) {
                options.hours = std::stod(argv[++i]);
                hours_given = true;
            } else if (a == "--schedule" && has_value) {
                auto s = balance::Schedule::parse(argv[++i]);
                if (!s) throw std::invalid_argument("schedule");
                options.schedule = *s;
            } else if (a == "--seed" && has_value) {
                options.seed = std::stoull(argv[++i]);
            } else if (a == "--data-dir" && has_value) {
                options.data_dir = argv[++i];
            } else if (a == "--csv" && has_value) {
                options.csv = argv[++i];
            } else if (a == "--check") {
                check = true;
            } else if (a == "--dump") {
                dump = true;
            } else if (a == "--compare") {
                compare = true;
            } else {
                throw std::invalid_argument(a);
            }
        } catch (const std::exception&) {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    // The game's refusals (a full shop, a plot menu left over) are its own business here.
    engine::set_log_sink([](std::string_view) {});

    if (compare) {
        if (!hours_given) options.hours = 20;
        for (const balance::Schedule& s : {balance::Schedule::attentive(), balance::Schedule::casual()}) {
            options.schedule = s;
            const balance::RunResult r = balance::run(options);
            std::printf("## %s\n\n", s.name.c_str());
            r.milestones.print(std::cout, r.played);
            std::cout << '\n';
            print_summary(r);
            std::cout << '\n';
        }
        return 0;
    }

    const balance::RunResult r = balance::run(options);
    std::printf("## %s schedule, %s of play\n\n", options.schedule.name.c_str(),
                balance::hours_text(r.played).c_str());
    r.milestones.print(std::cout, r.played);
    std::cout << '\n';
    print_summary(r);
    if (dump) std::printf("%s\n", r.final_state.c_str());
    if (check) {
        const auto bad = r.milestones.out_of_range(r.played);
        for (const std::string& b : bad) std::printf("OUT OF RANGE: %s\n", b.c_str());
        if (!bad.empty()) return 1;
    }
    return 0;
}
