/*
 * Queues what the game asks for in pending_ and does the work later, when take_events() is polled.
 * Requests are carried out in the order they were made, so a save or load may be queued straight
 * behind a sign-in. Unlocks and lists are different: they are dropped at the call unless the
 * sign-in has already been answered. carry_out() does the file work through folder_ and turns each
 * outcome into one event.
 */
#include "platform/LocalGameService.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace platform {

namespace {

namespace sj = engine::safe_json;
using Kind = engine::GameServiceEvent::Kind;

engine::GameServiceEvent event(Kind kind, std::string data = {}) {
    return {kind, std::move(data), {}};
}

// A file that cannot be read gives nullopt without a log line, as on a first start, when nothing
// is saved yet; text that is not a JSON object is logged too.
std::optional<nlohmann::json> read_object(engine::FileStore& folder, const std::string& name) {
    const auto text = folder.read(name);
    if (!text) return std::nullopt;
    sj::Limits limits;
    limits.max_bytes = LocalGameService::MAX_FILE_BYTES;
    limits.max_depth = 4;
    auto json = sj::parse(*text, limits);
    if (!json || !json->is_object()) {
        engine::log_line("game service: " + name + " is not a JSON object");
        return std::nullopt;
    }
    return json;
}

}  // namespace

// Achievements are read before any sign-in, so a later unlock adds to the saved list instead of
// replacing it when the file is rewritten.
LocalGameService::LocalGameService(std::unique_ptr<engine::FileStore> folder) : folder_(std::move(folder)) {
    read_unlocked();
}

std::unique_ptr<engine::FileStore> LocalGameService::open_folder(const std::optional<std::string>& user_dir) {
    if (!user_dir) return engine::make_memory_file_store();
    const std::filesystem::path dir = std::filesystem::path(*user_dir) / FOLDER;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) engine::log_line("game service: cannot make " + dir.string() + ": " + ec.message());
    return engine::make_disk_file_store(dir.string());
}

void LocalGameService::sign_in() {
    ask({Op::sign_in, {}, {}, {}});
}

void LocalGameService::sign_out() {
    // Takes effect at once, unlike the queued requests; a sign-in still waiting in pending_ signs
    // the player in again when its turn comes.
    signed_in_ = false;
}

void LocalGameService::unlock_achievement(const std::string& id) {
    // A phone's service takes nothing from a player who is not signed in: that report is lost.
    if (signed_in_) ask({Op::unlock, id, {}, {}});
}

void LocalGameService::show_achievements() {
    if (signed_in_) ask({Op::list, {}, {}, {}});
}

void LocalGameService::submit_score(const std::string& leaderboard, long long score) {
    engine::log_line("game service: score " + std::to_string(score) + " for leaderboard \"" + leaderboard +
                     "\" (this service keeps no leaderboards)");
}

void LocalGameService::show_leaderboard(const std::string& leaderboard) {
    engine::log_line("game service: no leaderboard \"" + leaderboard + "\" to show");
}

void LocalGameService::save_snapshot(const std::string& name, const std::string& data,
                                     const std::string& description) {
    ask({Op::save, name, data, description});
}

void LocalGameService::load_snapshot(const std::string& name) {
    ask({Op::load, name, {}, {}});
}

std::vector<engine::GameServiceEvent> LocalGameService::take_events() {
    std::vector<engine::GameServiceEvent> out;
    std::vector<Request> waiting;
    for (Request& r : pending_) {
        // polls_left starts at 2: the first poll makes it 1 and the request waits, the second
        // makes it 0 and it is carried out.
        if (--r.polls_left > 0)
            waiting.push_back(std::move(r));
        else
            out.push_back(carry_out(r));
    }
    pending_ = std::move(waiting);
    return out;
}

engine::GameServiceEvent LocalGameService::carry_out(const Request& r) {
    switch (r.op) {
        case Op::sign_in: {
            // An existing account file is enough and is not written again, so only a sign-in
            // without one can fail.
            if (!folder_->exists(ACCOUNT_FILE) &&
                !folder_->write(ACCOUNT_FILE, "{\"player\":\"Desktop player\"}\n", true)) {
                signed_in_ = false;
                return event(Kind::sign_in_failed);
            }
            signed_in_ = true;
            return event(Kind::signed_in);
        }
        case Op::unlock:
            // insert().second is false for an achievement already held, so a repeat costs no
            // write. When the write fails the identifier is taken out again, which lets a later
            // report of it try once more.
            if (signed_in_ && unlocked_.insert(r.name).second && !write_unlocked()) unlocked_.erase(r.name);
            return event(Kind::achievement_unlocked, r.name);
        case Op::list: {
            engine::GameServiceEvent e = event(Kind::achievements_list);
            e.unlocked.assign(unlocked_.begin(), unlocked_.end());
            return e;
        }
        case Op::save: {
            const auto file = snapshot_file(r.name);
            nlohmann::json snapshot = {{"name", r.name}, {"description", r.description}, {"data", r.data}};
            if (!signed_in_ || !file || !folder_->write(*file, sj::dump_line(snapshot) + "\n", true))
                return event(Kind::snapshot_save_failed);
            return event(Kind::snapshot_saved);
        }
        case Op::load: {
            const auto file = snapshot_file(r.name);
            const auto snapshot = signed_in_ && file ? read_object(*folder_, *file) : std::nullopt;
            const auto data = snapshot && snapshot->contains("data")
                                  ? sj::to_text((*snapshot)["data"], MAX_FILE_BYTES)
                                  : std::nullopt;
            if (!data) return event(Kind::snapshot_load_failed);
            return event(Kind::snapshot_loaded, *data);
        }
    }
    return event(Kind::sign_in_failed);
}

bool LocalGameService::write_unlocked() {
    nlohmann::json j = {{"unlocked", nlohmann::json(unlocked_)}};
    return folder_->write(ACHIEVEMENTS_FILE, sj::dump_line(j) + "\n", true);
}

void LocalGameService::read_unlocked() {
    const auto j = read_object(*folder_, ACHIEVEMENTS_FILE);
    if (!j || !j->contains("unlocked") || !(*j)["unlocked"].is_array()) return;
    for (const auto& id : (*j)["unlocked"])
        if (auto text = sj::to_text(id, 256)) unlocked_.insert(*text);
}

// The name becomes part of a file name, so only ASCII letters, digits and underscores pass, 1 to
// 64 of them: "slot_1" gives "slot_1.snapshot.json", while "a/b" and "a.b" give nullopt. The
// suffix keeps a snapshot named "account" off the account file.
std::optional<std::string> LocalGameService::snapshot_file(const std::string& name) {
    if (name.empty() || name.size() > 64) return std::nullopt;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return std::nullopt;
    return name + ".snapshot.json";
}

}  // namespace platform
