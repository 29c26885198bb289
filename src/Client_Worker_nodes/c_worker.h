#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Records/Price.h"
#include "Zones/Zone.h"
#include "engine/FieldTable.h"

namespace orvik {

// One worker of a zone's roster. Filled from one file of Client_Worker_nodes/worker_resources/;
// only `level` and `available` change while the game runs, and only they are saved.
struct c_worker {
    static constexpr int MAX_LEVEL = 4;
    // The hire screen has nine boxes, each showing the worker of its number.
    static constexpr int MAX_ID = 9;

    int ID = 1;  // within its zone; 0 stands for "no worker" in the posts
    Zone zone = Zone::FARM;
    int level = 1;
    bool available = false;  // hired
    int level_req = 1;
    long long c_silver = 0;
    long long c_gold = 0;
    long long c_gems = 0;
    int cost_multiplier = 2;
    std::string name;
    // The figure at levels 1 to 4 (wrk_anim1 ... wrk_anim4): one glyph each.
    std::array<std::string, MAX_LEVEL> wrk_anim;

    // The price of hiring, or of the next upgrade, at the current level: the base price times
    // the level times the multiplier. Hiring and the first upgrade cost the same.
    Price price() const;
    // The look of a level (clamped to 1..4).
    const std::string& look(int at_level) const;
};

// Reads one data record. A missing or bad "ID" or "zone" gives nullopt with the reason in
// `error`; any other bad field is logged under `context` and keeps its default.
std::optional<c_worker> worker_from_json(const nlohmann::json& record, const std::string& context,
                                         std::string& error);

// One line of "wrkrs.frm" and one entry of the cloud's workers: a worker named by its ID and
// zone, with what changes while the game runs.
struct WorkerEntry {
    int ID = 1;
    int level = 1;
    std::string zone;
    bool available = false;
};

// The saved fields of a worker, in the order "wrkrs.frm" writes them.
inline constexpr auto WORKER_FIELDS = [] {
    using namespace engine::fields;
    return table(whole<&WorkerEntry::ID>("ID", 1, c_worker::MAX_ID).names_the_record(),
                 whole<&WorkerEntry::level>("level", 1, c_worker::MAX_LEVEL),
                 text<&WorkerEntry::zone>("zone", 16).names_the_record(),
                 boolean<&WorkerEntry::available>("available"));
}();

}  // namespace orvik
