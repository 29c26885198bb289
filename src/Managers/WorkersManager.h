#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Client_Worker_nodes/c_worker.h"
#include "Managers/Manager.h"
#include "Zones/Zone.h"

namespace orvik {

class Game;
class Operations;

// The roster of every zone's workers: hiring, levels and the way to a post. The posts
// themselves (which plot, heap or factory a worker works at) belong to the zone managers.
class WorkersManager : public Manager {
public:
    static constexpr int max_level = c_worker::MAX_LEVEL;

    explicit WorkersManager(Game& game) : game_(game) {}

    // Wave two of the start-up: reads the roster from the data folder, then the saved workers.
    void start() override;
    // Reads the roster from a folder (tests, tools); the first load is the one that counts.
    void load_from(const std::string& folder);
    // "workers": every worker with its level, whether hired, and its post (null for none).
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

    // Every worker of all zones, in the order of the data folder's files.
    std::vector<c_worker> workers;

    c_worker* get_worker_by_id(Zone z_ID, int worker_id);
    const c_worker* get_worker_by_id(Zone z_ID, int worker_id) const;
    // Empty when the zone has none.
    std::vector<const c_worker*> get_workers_by_zone(Zone zone_id) const;
    // The hired workers of the zone, in roster order.
    std::vector<const c_worker*> get_available_workers_by_zone(Zone zone_id) const;
    // The level of a worker of the roster; 0 when there is no such worker.
    int worker_level(Zone zone, int worker_id) const;

    // Hires the worker (counted for the achievements) and writes the workers file. False for a
    // worker that is not in the roster or is already hired.
    bool hire_worker(Zone z_ID, int w_ID);
    // One level up, and the workers file written. False for a worker not in the roster or at
    // the top level already.
    bool levelup_worker(Zone z_ID, int w_ID);
    // Posts a hired worker to a place of its zone (a plot, PLOT_COMPOST or PLOT_FACTORY). False,
    // with nothing changed, for a worker that is not hired or a place that takes none.
    bool assign_worker(int w_ID, Zone z_ID, int p_ID);

    // {"ID", "level", "zone", "available"} per worker, in roster order.
    std::vector<nlohmann::ordered_json> get_save_data() const;
    // Takes level and availability from every saved entry matching a worker's ID and zone;
    // entries that match none are ignored, workers without an entry keep what they have.
    // Returns how many saved entries and values were refused (logged).
    int load_save_data(const std::optional<std::vector<nlohmann::json>>& data);
    // "wrkrs.frm" into the roster, as the start reads it.
    void load_saved_roster();

private:
    void save();

    Game& game_;
    bool loaded_ = false;
};

}  // namespace orvik
