#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Managers/Manager.h"

namespace orvik {

class Game;
class Operations;

// The review request: sends the player to the game's page in the store.
class ReviewManager : public Manager {
public:
    explicit ReviewManager(Game& game) : game_(game) {}

    // Reads the store page address from the game's service settings.
    void start() override;
    void register_operations(Operations& ops) override;

    // Opens the store page outside the game and remembers that the player went there.
    void ask_for_rewiev();
    const std::string& store_page_url() const { return store_page_url_; }

    // The player was sent to the store page and has not come back yet. Lives one run only.
    bool in_app_review = false;

    static constexpr const char* SETTINGS_FILE = "settings/services.json";

private:
    Game& game_;
    std::string store_page_url_;
};

}  // namespace orvik
