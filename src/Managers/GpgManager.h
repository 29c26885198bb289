#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Managers/Manager.h"
#include "engine/GameService.h"

namespace orvik {

class Game;
class Operations;

// The game's side of the store's game service: sign-in, achievements, the leaderboard and the
// cloud snapshot. Without a service every operation does nothing and the game runs offline.
class GpgManager : public Manager {
public:
    static constexpr const char* SNAPSHOT_NAME = "ORVIK_SAVE";
    static constexpr const char* SNAPSHOT_DESCRIPTION = "ORVIK_Saved_Game";
    // A snapshot's text is the cloud dictionary: flat, and far below this.
    static constexpr std::size_t MAX_SNAPSHOT_BYTES = 1024 * 1024;

    explicit GpgManager(Game& game);

    // Wave two of the start-up, after Global has loaded the settings: signs in when the player
    // said yes, asks when the player has not been asked.
    void start() override;
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;
    // Once a frame: the service's notifications that came in since the last frame.
    void process_frame();

    void GPG_sign_in();
    bool GPG_is_signed_in() const;
    void GPG_unlock_achievement(const std::string& ach_id);
    void GPG_show_achievements_list();
    void GPG_save_to_cloud(const nlohmann::ordered_json& dict);
    void GPG_Load_from_cloud();
    void GPG_sign_out();
    void GPG_load_achievements_info();
    void GPG_submit_to_leaderboard(long long score);
    void GPG_show_leaderboard_with_id();

    // What the service's notifications do.
    void on_notification(const engine::GameServiceEvent& event);

    // Set by the sign-in notification; nothing sets it back on sign-out.
    bool logged_in = false;
    const std::string& LEADERBOARD_ID() const { return leaderboard_id_; }

private:
    engine::GameService& service() const;
    void on_snapshot_loaded(const std::string& text);

    Game& game_;
    std::string leaderboard_id_;
};

}  // namespace orvik
