#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/GameService.h"

namespace orvik::testing {

// A game service the test answers for: it remembers what it was asked and answers only with
// what the test queued, at the next frame's take_events().
class FakeGameService : public engine::GameService {
public:
    using Kind = engine::GameServiceEvent::Kind;

    bool present() const override { return true; }
    void initialise(bool) override { initialised = true; }
    void sign_in() override { ++sign_ins; }
    void sign_out() override { signed_in = false; }
    bool is_signed_in() const override { return signed_in; }
    void unlock_achievement(const std::string& id) override { unlocks.push_back(id); }
    void load_achievements_info() override {}
    void show_achievements() override {}
    void submit_score(const std::string&, long long) override {}
    void show_leaderboard(const std::string&) override {}
    void save_snapshot(const std::string& name, const std::string& data,
                       const std::string& description) override {
        saved_name = name;
        saved_data = data;
        saved_description = description;
    }
    void load_snapshot(const std::string& name) override { loads.push_back(name); }
    std::vector<engine::GameServiceEvent> take_events() override { return std::exchange(queued, {}); }

    // The answer to a sign-in, as the service would give it.
    void answer(Kind kind, std::string data = {}) {
        if (kind == Kind::signed_in) signed_in = true;
        queued.push_back({kind, std::move(data), {}});
    }

    bool initialised = false;
    bool signed_in = false;
    int sign_ins = 0;
    std::vector<std::string> unlocks;
    std::vector<std::string> loads;
    std::string saved_name, saved_data, saved_description;
    std::vector<engine::GameServiceEvent> queued;
};

}  // namespace orvik::testing
