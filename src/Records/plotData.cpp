#include "Records/plotData.h"

#include <cmath>

#include "engine/Log.h"

namespace orvik {

const char* plot_state_name(PLOT_STATE s) {
    switch (s) {
        case PLOT_STATE::LOCKED:
            return "LOCKED";
        case PLOT_STATE::CAN_BUY:
            return "CAN_BUY";
        case PLOT_STATE::CAN_PLANT:
            return "CAN_PLANT";
        case PLOT_STATE::PLANTED:
            return "PLANTED";
        case PLOT_STATE::FERTILIZED:
            return "FERTILIZED";
        case PLOT_STATE::HARVESTABLE:
            return "HARVESTABLE";
        case PLOT_STATE::BUILDED:
            return "BUILDED";
    }
    return "?";
}

nlohmann::ordered_json plotData::getData() const {
    nlohmann::ordered_json d;
    d["ID"] = ID;
    d["plot_type"] = static_cast<int>(plot_type);
    d["plot_state"] = static_cast<int>(plot_state);
    d["plant_ID"] = plant_ID;
    d["plant_growtime"] = plant_growtime;
    d["zone_ID"] = zone_ID;
    d["inner_timer"] = inner_timer;
    d["fence_type"] = fence_type;
    d["fertilized"] = fertilized;
    d["plant_stage"] = plant_stage;
    d["plant_max_stage"] = plant_max_stage;
    d["resource_ID"] = resource_ID;
    d["worker_assigned_id"] = worker_assigned_id ? nlohmann::ordered_json(*worker_assigned_id) : nullptr;
    d["build_time"] = build_time;
    d["prev_state"] = static_cast<int>(prev_state);
    d["upgrade_needed"] = upgrade_needed;
    return d;
}

namespace {

// Saved numbers come back as reals; a whole number is accepted in either form.
bool whole_in(const nlohmann::json& v, long long lo, long long hi, long long& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return false;
    out = static_cast<long long>(d);
    return true;
}

bool real_in(const nlohmann::json& v, double lo, double hi, double& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = d;
    return true;
}

class Reader {
public:
    Reader(const nlohmann::json& saved, int id) : saved_(saved), id_(id) {}
    bool ok = true;

    template <class F>
    void field(const char* key, F take) {
        auto it = saved_.find(key);
        if (it == saved_.end()) return;  // an absent key keeps its start value
        if (!take(*it)) {
            ok = false;
            engine::log_line(std::string("plot ") + std::to_string(id_) + ": bad saved value for " + key);
        }
    }

private:
    const nlohmann::json& saved_;
    int id_;
};

constexpr long long MAX_COUNT = 1'000'000'000;
constexpr double MAX_POINTS = 1.0e9;

}  // namespace

bool plotData::apply_saved(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        engine::log_line("plot record is not an object");
        return false;
    }
    Reader r(saved, ID);
    long long n = 0;
    double d = 0;
    auto state = [&n](PLOT_STATE& target) {
        return [&n, &target](const nlohmann::json& v) {
            if (!whole_in(v, 0, 6, n)) return false;
            target = static_cast<PLOT_STATE>(n);
            return true;
        };
    };
    r.field("plot_type", [&](const nlohmann::json& v) {
        if (!whole_in(v, 0, 1, n)) return false;
        plot_type = static_cast<PLOT_TYPE>(n);
        return true;
    });
    r.field("plot_state", state(plot_state));
    r.field("plant_ID", [&](const nlohmann::json& v) {
        if (!v.is_string() && !v.is_null()) return false;
        plant_ID = v.is_string() ? v.get<std::string>() : std::string();
        return true;
    });
    r.field("plant_growtime", [&](const nlohmann::json& v) {
        if (!real_in(v, 0, MAX_POINTS, d)) return false;
        plant_growtime = d;
        return true;
    });
    r.field("inner_timer", [&](const nlohmann::json& v) {
        if (!real_in(v, 0, MAX_POINTS, d)) return false;
        inner_timer = d;
        return true;
    });
    r.field("fence_type", [&](const nlohmann::json& v) {
        if (!whole_in(v, 0, 2, n)) return false;
        fence_type = static_cast<int>(n);
        return true;
    });
    r.field("fertilized", [&](const nlohmann::json& v) {
        if (!v.is_boolean()) return false;
        fertilized = v.get<bool>();
        return true;
    });
    r.field("plant_stage", [&](const nlohmann::json& v) {
        if (!whole_in(v, 0, MAX_COUNT, n)) return false;
        plant_stage = static_cast<int>(n);
        return true;
    });
    r.field("plant_max_stage", [&](const nlohmann::json& v) {
        if (!whole_in(v, 0, MAX_COUNT, n)) return false;
        plant_max_stage = static_cast<int>(n);
        return true;
    });
    r.field("worker_assigned_id", [&](const nlohmann::json& v) {
        if (v.is_null()) {
            worker_assigned_id.reset();
            return true;
        }
        if (!whole_in(v, 0, MAX_COUNT, n)) return false;
        worker_assigned_id = static_cast<int>(n);
        return true;
    });
    r.field("build_time", [&](const nlohmann::json& v) {
        if (!whole_in(v, -MAX_COUNT, MAX_COUNT, n)) return false;
        build_time = static_cast<int>(n);
        return true;
    });
    r.field("prev_state", state(prev_state));
    r.field("upgrade_needed", [&](const nlohmann::json& v) {
        if (!v.is_boolean()) return false;
        upgrade_needed = v.get<bool>();
        return true;
    });
    // ID, zone_ID and resource_ID name the record; they stay the plot's own.
    return r.ok;
}

}  // namespace orvik
