#pragma once
#include "engine/GameService.h"

namespace orvik {

// A build without the store's game service: nothing to sign in to, every operation does
// nothing, and the game runs offline.
class NoGameService : public engine::GameService {
public:
    bool present() const override { return false; }
    void initialise(bool) override {}
    void sign_in() override {}
    void sign_out() override {}
    bool is_signed_in() const override { return false; }
    void unlock_achievement(const std::string&) override {}
    void load_achievements_info() override {}
    void show_achievements() override {}
    void submit_score(const std::string&, long long) override {}
    void show_leaderboard(const std::string&) override {}
    void save_snapshot(const std::string&, const std::string&, const std::string&) override {}
    void load_snapshot(const std::string&) override {}
    std::vector<engine::GameServiceEvent> take_events() override { return {}; }
};

}  // namespace orvik
