#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plot_nodes/plotNode.h"
#include "engine/Geometry.h"

namespace orvik {

class Game;
class World;

// Where everything of one zone stands, read from data/world/layout.json.
struct ZoneLayout {
    Zone zone = Zone::FARM;
    std::vector<PlotPlacement> plots;
    // "compost", "factory", "shop", "tavern", "build_menu": boxes in the 720 x 1280 view.
    std::map<std::string, engine::Rect> buildings;
};

struct WorldLayout {
    std::vector<ZoneLayout> zones;  // in the order of zones()
    const ZoneLayout* zone(Zone id) const;
};

inline constexpr float MIN_TAP_SIZE = 96;
inline constexpr int MAX_PLOTS = 21;

// Checks everything a playable world needs: the three zones, plot numbers unique and never
// those of the factory, heap and shop, tap-sized boxes inside the view, nothing overlapping.
std::optional<WorldLayout> parse_world_layout(std::string_view text, std::string& error);

// Fills the zone roots from the layout file of the game's data folder. A bad or missing file
// is logged and leaves the zones empty (the game still runs). True when the world was built.
bool build_world_objects(Game& game, World& world);
// The same from a layout already read.
void populate_world(Game& game, World& world, const WorldLayout& layout);

}  // namespace orvik
