#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace orvik {

class Game;
class Operations;

// Which of the three zones the player looks at. All three keep ticking; switching only shows
// one zone root and hides the other two.
class LevelChanger {
public:
    static constexpr const char* LEVEL_FARM = "farm";
    static constexpr const char* LEVEL_PLANE = "plane";
    static constexpr const char* LEVEL_CAVE = "cave";

    explicit LevelChanger(Game& game) : game_(game) {}

    // Wave two: every start opens on the farm.
    void start();
    // "current_zone".
    void dump(nlohmann::json& out) const;
    void register_operations(Operations& ops);

    // Not saved: every start opens on the farm.
    std::string current_zone = LEVEL_FARM;

    void goto_farm();
    void goto_plane();
    void goto_cave();
    void pause_farm();
    void pause_plane();
    void pause_cave();
    // The goto_ of a zone identifier; false (and a console line) for anything else.
    bool goto_zone(std::string_view zone_id);

private:
    // The zone root under the World: "Farm", "Plane" or "Cave".
    engine::Node* zone_root(std::string_view zone_id) const;
    void set_root_visible(std::string_view zone_id, bool visible);

    Game& game_;
};

}  // namespace orvik
