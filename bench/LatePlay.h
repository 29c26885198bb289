#pragma once
// A busy late game played through the driver's commands, so that the same play runs in an
// orvik-sim process (for its memory) and on the driver's library (for the files it writes).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

// Sends one driver command, returns its one-line answer.
using Ask = std::function<std::string(const std::string&)>;

inline nlohmann::json ask_json(const Ask& ask, const std::string& line) {
    return nlohmann::json::parse(ask(line), nullptr, false);
}

struct Zone {
    const char* id;
    const char* manager;
};
inline const std::vector<Zone> ZONES = {
    {"farm", "FarmManager"}, {"plane", "PlaneManager"}, {"cave", "CaveManager"}};

constexpr int LATE_LEVEL = 45;
constexpr int CAN_BUY = 1, CAN_PLANT = 2, PLANTED = 3, HARVESTABLE = 5;

inline std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The crops of each zone, every one unlocked.
inline std::map<std::string, std::vector<std::string>> unlock_all_crops(const Ask& ask) {
    std::map<std::string, std::vector<std::string>> crops;
    for (const auto& z : ZONES) {
        auto ids = ask_json(ask, std::string("call PlantDatabase.get_plants_by_zone ") + quoted(z.id));
        if (!ids.is_array()) continue;
        for (const auto& id : ids) {
            if (!id.is_string()) continue;
            ask("call PlantDatabase.unlock_plant " + quoted(id.get<std::string>()));
            crops[z.id].push_back(id.get<std::string>());
        }
    }
    return crops;
}

// The late game, made as a rich player would: level 45, every plot of the three zones bought
// and built. Returns the crops of each zone.
inline std::map<std::string, std::vector<std::string>> make_late_game(const Ask& ask) {
    ask("call Global.give_money 100000000 1000000 100000");
    for (int i = 0; i < 2 * LATE_LEVEL; ++i) {
        auto pd = ask_json(ask, "dump player_data");
        if (!pd.is_object() || pd.value("level", 0) >= LATE_LEVEL) break;
        ask("call Global.add_exp " +
            std::to_string(pd.value("exp_to_next_level", 1) - pd.value("current_exp", 0)));
        ask("press /root/World/UI/LevelUp_UI/Panel/Close_Button");
    }
    auto crops = unlock_all_crops(ask);
    for (const auto& z : ZONES) {
        auto plots = ask_json(ask, std::string("dump zones.") + z.id + ".plots");
        if (!plots.is_array()) continue;
        for (const auto& p : plots)
            if (p.value("plot_state", 0) == CAN_BUY)
                ask(std::string("call ") + z.manager + ".buy_plot " + std::to_string(p.value("ID", 0)));
    }
    ask("call Global.close_all_UI_for_plots");
    ask("tick 900");  // every construction done, the free chest waiting
    return crops;
}

// One minute of busy play in all three zones: empty plots planted, growing crops fed with
// compost, ripe ones harvested, the shops emptied every ten minutes; then the minute's ticks.
// The number of harvests.
inline int play_minute(const Ask& ask, const std::map<std::string, std::vector<std::string>>& crops,
                       int minute) {
    int harvests = 0;
    for (const auto& z : ZONES) {
        const std::string me = std::string("call ") + z.manager + ".";
        auto plots = ask_json(ask, std::string("dump zones.") + z.id + ".plots");
        auto zone_crops = crops.find(z.id);
        if (!plots.is_array()) continue;
        for (const auto& p : plots) {
            const std::string id = std::to_string(p.value("ID", 0));
            switch (p.value("plot_state", 0)) {
                case CAN_PLANT:
                    if (zone_crops != crops.end() && !zone_crops->second.empty()) {
                        const auto& list = zone_crops->second;
                        ask(me + "plant_crop " +
                            quoted(list[std::size_t(minute + p.value("ID", 0)) % list.size()]) + " " + id);
                    }
                    break;
                case PLANTED:
                    ask(me + "add_compost");
                    ask(me + "add_compost_to_plot " + id);
                    break;
                case HARVESTABLE:
                    harvests += ask(me + "harvest_crop " + id) == "true";
                    break;
                default:
                    break;
            }
        }
        if (minute % 10 == 0) ask(std::string("call Global.sell_shop_items ") + quoted(z.id));
    }
    ask("call Global.close_all_UI_for_plots");
    ask("tick 60");
    return harvests;
}

}  // namespace bench
