#pragma once
#include <string>

#include "Plot_nodes/flying_item.h"

namespace orvik {
class Game;
}

namespace orvik::Items {

// A coin that pops up and glides to its counter on the HUD; flies like a harvested good.
class flying_coin : public flying_item {
public:
    explicit flying_coin(Game& game);

    // "silver", "gold" or "gem": the picture and the HUD counter it heads for.
    // Any other word keeps the coin where it is and says so on the console.
    bool init(const std::string& type);

    std::string coin_type;
};

}  // namespace orvik::Items
