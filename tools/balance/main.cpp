// orvik-balance: plays new games as a player on a schedule of attention and prints the
// milestone table of the progression. See docs/balance.md.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/Log.h"

namespace {

const char* const USAGE =
    "usage: orvik-balance [--hours H] [--schedule attentive|casual|EVERY@UNTIL,...,EVERY]\n"
    "                     [--seed N] [--data-dir DIR] [--csv FILE] [--check] [--compare] [--dump]\n"
    "                     [--no-workers]\n"
    "  --check    exit 1 when a milestone leaves its target range within the hours played\n"
    "  --compare  play the attentive and the casual schedule side by side (default 20 hours)\n"
    "  --dump     print the game's state at the end, as orvik-sim's dump does\n"
    "  --no-workers  the player hires no workers\n";

void print_summary(const balance::RunResult& r) {
    using balance::hours_text;
    // The strings from hours_text are temporaries that last until the printf ends, so their
    // c_str() may be used within the call but not stored for later.
    std::printf("played %s (%lld looks, %s active): level %d, %d quests handed in\n",
                hours_text(r.played).c_str(), r.looks, hours_text(r.active).c_str(), r.level, r.quests);
    std::printf("longest stretch without progress: %s\n", hours_text(r.longest_standstill).c_str());
    // Pointers into the result, which let one loop print the three currencies in a fixed order
    // without copying them.
    const std::pair<const char*, const balance::CurrencyUse*> uses[] = {
        {"silver", &r.silver}, {"gold", &r.gold}, {"gems", &r.gems}};
    for (const auto& [name, u] : uses)
        std::printf("%s: most held %lld; longest unspent %s (holding %lld)\n", name, u->most,
                    hours_text(u->longest_unspent).c_str(), u->held_then);
    // Takes any container of strings; an empty one prints "none" after the label, so the line is
    // not mistaken for a cut-off one.
    auto list = [](const char* what, const auto& names) {
        std::printf("%s:", what);
        for (const auto& n : names) std::printf(" %s", n.c_str());
        std::printf("%s\n", names.empty() ? " none" : "");
    };
    std::printf("crops planted:");
    // The counts sit in a map, so the crops come out sorted by ID and two runs are easy to
    // compare.
    for (const auto& [id, n] : r.planted) std::printf(" %s %lld", id.c_str(), n);
    std::printf("\nrecipes chosen:");
    for (const auto& [id, n] : r.recipes) std::printf(" %s %lld", id.c_str(), n);
    std::printf("\n");
    list("crops never planted", r.unused_crops);
    list("recipes never chosen", r.unused_recipes);
    std::printf("simulated in %.2f s of wall time; %zu nodes in the tree at the end\n", r.wall_seconds,
                r.nodes_at_end);
}

// The milestones of several runs in one table, a column a schedule, and what each reached.
void print_side_by_side(const std::vector<balance::Schedule>& schedules,
                        const std::vector<balance::RunResult>& runs) {
    using balance::hours_text;
    // Expects at least one run, since the rows come from the first, and the runs in the order of
    // the schedules, since the column heads come from those.
    std::printf("| milestone |");
    for (const auto& s : schedules) std::printf(" %s |", s.name.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < schedules.size(); ++i) std::printf("---|");
    std::printf("\n");
    for (std::size_t m = 0; m < runs.front().milestones.all().size(); ++m) {
        std::printf("| %s |", runs.front().milestones.all()[m].name.c_str());
        for (const auto& r : runs) {
            // Milestones are matched by position, not by name, so the runs must hold the same list
            // in the same order. A time of 0 means not reached.
            const balance::Milestone& ms = r.milestones.all()[m];
            std::printf(" %s |", ms.at ? hours_text(ms.at).c_str() : "not reached");
        }
        std::printf("\n");
    }
    // One label serves the whole row because the runs are played for the same number of hours.
    std::printf("| reached in %s |", hours_text(runs.front().played).c_str());
    for (const auto& r : runs) std::printf(" level %d, %d quests |", r.level, r.quests);
    std::printf("\n| looks, active time |");
    for (const auto& r : runs) std::printf(" %lld, %s |", r.looks, hours_text(r.active).c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    balance::RunOptions options;
    bool check = false;
    bool compare = false;
    bool dump = false;
    // Tells hours typed by the user from the default of 100, so that --compare can put its own 20
    // in place of the default only.
    bool hours_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that lacks its value matches no branch that needs one and falls to the last
        // else: "--seed" at the end prints the usage and exits with 2.
        const bool has_value = i + 1 < argc;
        try {
            if (a == "--hours" && has_value) {
                options.hours = std::stod(argv[++i]);
                hours_given = true;
            } else if (a == "--schedule" && has_value) {
                auto s = balance::Schedule::parse(argv[++i]);
                // Thrown so that a bad schedule takes the same way out as a number that stod or
                // stoull cannot read.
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
            } else if (a == "--no-workers") {
                options.workers = false;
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

    // The comparison returns before the check and the dump, which belong to the single run, and
    // replaces any schedule given.
    if (compare) {
        if (!hours_given) options.hours = 20;
        std::vector<balance::RunResult> runs;
        const std::vector<balance::Schedule> schedules = {balance::Schedule::attentive(),
                                                          balance::Schedule::casual()};
        for (const balance::Schedule& s : schedules) {
            // Only the schedule changes between the runs; the seed, hours and workers stay the
            // same, so differences in the table come from the attention paid.
            options.schedule = s;
            runs.push_back(balance::run(options));
        }
        print_side_by_side(schedules, runs);
        return 0;
    }

    const balance::RunResult r = balance::run(options);
    std::printf("## %s schedule, %s of play\n\n", options.schedule.name.c_str(),
                balance::hours_text(r.played).c_str());
    // This goes through std::cout and the rest through printf; the order holds because the two are
    // synchronised by default.
    r.milestones.print(std::cout, r.played);
    std::cout << '\n';
    print_summary(r);
    if (dump) std::printf("%s\n", r.final_state.c_str());
    if (check) {
        const auto bad = r.milestones.out_of_range(r.played);
        // Every milestone out of range is listed before the exit with 1, which keeps a failed
        // check apart from the 2 of a wrong command line.
        for (const std::string& b : bad) std::printf("OUT OF RANGE: %s\n", b.c_str());
        if (!bad.empty()) return 1;
    }
    return 0;
}
