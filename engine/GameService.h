#pragma once
#include <string>
#include <vector>

namespace engine {

// What the store's game service tells the game. It answers some time after it was asked, never
// inside the call, as a phone's service does.
struct GameServiceEvent {
    enum class Kind {
        signed_in,
        sign_in_failed,
        snapshot_saved,
        snapshot_save_failed,
        snapshot_loaded,  // `data` holds the snapshot's text
        snapshot_load_failed,
        achievement_unlocked,  // `data` holds its identifier
        achievements_list,     // the service's list asked for: `unlocked` holds what it keeps
    };
    Kind kind;
    std::string data;
    std::vector<std::string> unlocked;
};

// The store's game service (sign-in, achievements, leaderboards and cloud snapshots), as the
// game sees it. The platform provides one; a build without a service uses one that is not
// present and does nothing.
class GameService {
public:
    virtual ~GameService() = default;

    // False for the one that stands for no service at all.
    virtual bool present() const = 0;
    // Once, before anything else; `service_popups` lets the service show its own messages.
    virtual void initialise(bool service_popups) = 0;

    virtual void sign_in() = 0;
    virtual void sign_out() = 0;
    virtual bool is_signed_in() const = 0;

    virtual void unlock_achievement(const std::string& id) = 0;
    virtual void load_achievements_info() = 0;
    virtual void show_achievements() = 0;
    virtual void submit_score(const std::string& leaderboard, long long score) = 0;
    virtual void show_leaderboard(const std::string& leaderboard) = 0;

    virtual void save_snapshot(const std::string& name, const std::string& data,
                               const std::string& description) = 0;
    virtual void load_snapshot(const std::string& name) = 0;

    // The notifications that came in since the last call, oldest first. The game takes them
    // once a frame.
    virtual std::vector<GameServiceEvent> take_events() = 0;
};

}  // namespace engine
