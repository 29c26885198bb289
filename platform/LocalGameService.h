#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/FileStore.h"
#include "engine/GameService.h"

namespace platform {

// The store's game service on a desktop, which has none: a stand-in that keeps the player's
// account, the unlocked achievements and the cloud snapshots as files in a folder of its own,
// so the whole flow plays here. Like a phone's service it answers on a later frame, never
// inside the call: each request is carried out, and its answer given, at the second
// take_events() after it.
//
// Files (one JSON object each, written through the FileStore, so a crash leaves the old file or
// the new one): "account.json" from the first sign-in, "achievements.json" with the unlocked
// identifiers, and "<name>.snapshot.json" with a snapshot's description and data. A sign-in
// fails while the folder cannot be written; saving fails when the snapshot cannot be written;
// loading fails when there is no snapshot of that name, or it cannot be read.
class LocalGameService : public engine::GameService {
public:
    static constexpr const char* FOLDER = "game_service";
    static constexpr const char* ACCOUNT_FILE = "account.json";
    static constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
    static constexpr std::size_t MAX_FILE_BYTES = 2 * 1024 * 1024;

    explicit LocalGameService(std::unique_ptr<engine::FileStore> folder);

    // The service's folder under the per-user directory (created when missing); in memory when
    // there is none.
    static std::unique_ptr<engine::FileStore> open_folder(const std::optional<std::string>& user_dir);

    bool present() const override { return true; }
    void initialise(bool) override {}
    void sign_in() override;
    void sign_out() override;
    bool is_signed_in() const override { return signed_in_; }
    void unlock_achievement(const std::string& id) override;
    void load_achievements_info() override {}
    void show_achievements() override;
    void submit_score(const std::string& leaderboard, long long score) override;
    void show_leaderboard(const std::string& leaderboard) override;
    void save_snapshot(const std::string& name, const std::string& data,
                       const std::string& description) override;
    void load_snapshot(const std::string& name) override;
    std::vector<engine::GameServiceEvent> take_events() override;

    // What the service keeps, for tests.
    const std::set<std::string>& unlocked() const { return unlocked_; }
    engine::FileStore& folder() { return *folder_; }

private:
    enum class Op { sign_in, unlock, list, save, load };
    struct Request {
        Op op;
        std::string name;  // the achievement, or the snapshot
        std::string data;
        std::string description;
        int polls_left = 2;
    };
    void ask(Request r) { pending_.push_back(std::move(r)); }
    engine::GameServiceEvent carry_out(const Request& r);
    bool write_unlocked();
    void read_unlocked();
    // "ORVIK_SAVE" -> "ORVIK_SAVE.snapshot.json"; nothing for a name that is not a plain word.
    static std::optional<std::string> snapshot_file(const std::string& name);

    std::unique_ptr<engine::FileStore> folder_;
    std::vector<Request> pending_;
    std::set<std::string> unlocked_;
    bool signed_in_ = false;
};

}  // namespace platform
