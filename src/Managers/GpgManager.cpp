/*
 * Passes the game's requests to the game service and turns the service's answers into game
 * actions. Requests return at once, and their outcome arrives later as events, which
 * process_frame() takes from the service and hands to on_notification(). The logged_in flag joins
 * the two halves: the sign-in events set it, and most requests are dropped while it is false. A
 * loaded snapshot is parsed and checked here before SaveLoadManager gets it.
 */
#include "Managers/GpgManager.h"

#include "Managers/AchievementManager.h"
#include "Managers/Game.h"
#include "Managers/Global.h"
#include "Managers/Operations.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ServiceSettings.h"
#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

// The leaderboard id is read once from the service settings in the data directory and kept for the
// manager's life.
GpgManager::GpgManager(Game& game)
    : game_(game), leaderboard_id_(read_service_settings(game.services().data_dir).leaderboard_id) {}

engine::GameService& GpgManager::service() const {
    return *game_.services().game_service;
}

void GpgManager::start() {
    // The answer has three states: yes, no, and empty while the player has not been asked.
    const auto& answer = game_.Global->settings.connect_to_GPG;
    // The first lesson waits for the question's answer. Where nothing can be asked, or the
    // answer came before the lesson (another device's save), there is nothing to wait for.
    if (!service().present() || answer) game_.Global->tutorial.on(TutorialEvent::GameServiceAnswered);
    if (!service().present()) return;
    service().initialise(true);
    // An empty optional does not equal true, so this branch needs a real yes. An answer of no
    // matches neither branch: the service is initialised, but there is no sign-in and no question.
    if (answer == true)
        GPG_sign_in();
    else if (!answer)
        game_.Global->open_GPG_question_UI();
}

void GpgManager::dump(nlohmann::json& /*out*/) const {}

void GpgManager::process_frame() {
    for (const engine::GameServiceEvent& event : service().take_events()) on_notification(event);
}

// --- the wrappers ---

void GpgManager::GPG_sign_in() {
    service().sign_in();
}

// Asks the service directly, whereas the requests below test logged_in, which changes only when an
// event is handled.
bool GpgManager::GPG_is_signed_in() const {
    return service().is_signed_in();
}

void GpgManager::GPG_unlock_achievement(const std::string& ach_id) {
    // An unlock asked for before sign-in is dropped, not queued; the signed_in event makes
    // AchievementManager try the completed ones again.
    if (logged_in) service().unlock_achievement(ach_id);
}

void GpgManager::GPG_show_achievements_list() {
    if (logged_in)
        service().show_achievements();
    else
        engine::log_line("achievements list: not signed in to the game service");
}

// Without a sign-in the save is dropped silently. Otherwise the dictionary goes out as one line of
// text, and the success or failure screen opens when the matching event comes in.
void GpgManager::GPG_save_to_cloud(const nlohmann::ordered_json& dict) {
    if (logged_in)
        service().save_snapshot(SNAPSHOT_NAME, engine::safe_json::dump_line(dict), SNAPSHOT_DESCRIPTION);
}

// When not signed in this only logs; the load-failed screen belongs to the events and to a
// snapshot that does not parse.
void GpgManager::GPG_Load_from_cloud() {
    if (logged_in)
        service().load_snapshot(SNAPSHOT_NAME);
    else
        engine::log_line("cloud not logged in");
}

void GpgManager::GPG_sign_out() {
    if (logged_in) service().sign_out();
}

void GpgManager::GPG_load_achievements_info() {
    if (logged_in) service().load_achievements_info();
}

void GpgManager::GPG_submit_to_leaderboard(long long score) {
    if (logged_in) service().submit_score(leaderboard_id_, score);
}

void GpgManager::GPG_show_leaderboard_with_id() {
    if (logged_in) service().show_leaderboard(leaderboard_id_);
}

// --- the notifications ---

void GpgManager::on_notification(const engine::GameServiceEvent& event) {
    using K = engine::GameServiceEvent::Kind;
    switch (event.kind) {
        case K::signed_in:
            // Set before the achievements are tried, since GPG_unlock_achievement() does nothing
            // while the flag is false.
            logged_in = true;
            game_.AchievementManager->try_to_unlock_completed_achievements();
            break;
        case K::sign_in_failed:
            // The failure is written to the settings and saved, so it is still known at the next
            // start.
            game_.Global->settings.not_login_to_GPG = true;
            logged_in = false;
            game_.SaveLoadManager->Save_configure();
            break;
        case K::snapshot_saved:
            game_.Global->open_Cloud_save_success();
            break;
        case K::snapshot_save_failed:
            game_.Global->open_Cloud_save_failed();
            break;
        case K::snapshot_loaded:
            on_snapshot_loaded(event.data);
            break;
        case K::snapshot_load_failed:
            game_.Global->open_Cloud_load_failed();
            break;
        case K::achievements_list:
            game_.Global->open_achievements_list(event.unlocked);
            break;
        case K::achievement_unlocked:
            break;
    }
}

void GpgManager::on_snapshot_loaded(const std::string& text) {
    // The snapshot comes from outside the game: text that is no JSON object fails the load
    // like a snapshot the service could not deliver.
    engine::safe_json::Limits limits;
    limits.max_bytes = MAX_SNAPSHOT_BYTES;
    limits.max_depth = 2;
    std::string why;
    auto dict = engine::safe_json::parse(text, limits, &why);
    // The null test must come first: a failed parse gives no value to ask is_object() of. Valid
    // JSON of another kind, such as an array, is turned away here too.
    if (!dict || !dict->is_object()) {
        engine::log_line("the cloud snapshot is not a JSON object" + (why.empty() ? "" : ": " + why));
        game_.Global->open_Cloud_load_failed();
        return;
    }
    game_.SaveLoadManager->load_from_cloud(*dict);
}

// --- the driver ---

void GpgManager::register_operations(Operations& ops) {
    // Puts "GpgManager." before the name and binds the method to this object, so the manager must
    // live as long as the operations can be called.
    const auto op = [&](const char* name, auto method) {
        ops.bind(std::string("GpgManager.") + name, method, *this);
    };
    op("GPG_sign_in", &GpgManager::GPG_sign_in);
    op("GPG_is_signed_in", &GpgManager::GPG_is_signed_in);
    op("GPG_unlock_achievement", &GpgManager::GPG_unlock_achievement);
    op("GPG_show_achievements_list", &GpgManager::GPG_show_achievements_list);
    op("GPG_Load_from_cloud", &GpgManager::GPG_Load_from_cloud);
    op("GPG_sign_out", &GpgManager::GPG_sign_out);
    op("GPG_load_achievements_info", &GpgManager::GPG_load_achievements_info);
    op("GPG_submit_to_leaderboard", &GpgManager::GPG_submit_to_leaderboard);
    op("GPG_show_leaderboard_with_id", &GpgManager::GPG_show_leaderboard_with_id);
    // Captures this rather than the flag's value, so a script sees the state at the moment it
    // asks.
    ops.bind("GpgManager.logged_in", [this] { return logged_in; });
    // The cloud dictionary of the game as it is now, and the save of it, for scripts.
    ops.bind("SaveLoadManager.form_save_game_dictionary",
             [this] { return nlohmann::json(game_.SaveLoadManager->form_save_game_dictionary()); });
    ops.bind("SaveLoadManager.save_to_cloud_GPG", [this] { game_.SaveLoadManager->save_to_cloud_GPG(); });
}

}  // namespace orvik
