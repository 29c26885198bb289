/*
 * Drives one game without a window, from text commands. A line is split into words, looked up in a
 * command table, checked for its word count and run by a handler, whose answer is counted as a
 * failure if it starts with "error:" or "FAIL". The game gets raw pointers to stores and services
 * owned here, so these are opened before it starts and freed after it. Time moves only when a
 * command asks: handlers that act on the game directly follow up with a frame of zero length,
 * while tick and frame pass real frame time.
 */
#include "Sim.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "Farm_nodes/World.h"
#include "PressButton.h"
#include "ScriptValues.h"
#include "TreeQuery.h"
#include "engine/Log.h"
#include "platform/KeyBindings.h"
#include "platform/LocalGameService.h"
#include "platform/Offscreen.h"

namespace sim {
namespace {

// Simulated seconds per frame, independent of how fast the commands run.
constexpr double FRAME_DT = 1.0 / 60.0;

// A missing word gives the fallback. Otherwise the whole word must be a number that fits and is
// not negative, so "5x", "-1" and "" are refused while "0" is accepted.
std::optional<long long> parse_count(const std::vector<std::string>& w, std::size_t i, long long fallback) {
    if (w.size() <= i) return fallback;
    long long n = 0;
    const std::string& s = w[i];
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || n < 0) return std::nullopt;
    return n;
}

std::string point_text(engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

bool leap_year(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::optional<engine::Date> parse_date(const std::string& s) {
    int y = 0, m = 0, d = 0;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    // Succeeds only if the number fills its field exactly, so "1x" is no month.
    auto number = [&](std::size_t at, std::size_t len, int& out) {
        auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + len, out);
        return ec == std::errc() && end == s.data() + at + len;
    };
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) return std::nullopt;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A field such as "-1" does parse as a number and is stopped here. The month must also be in
    // range before it indexes the table below.
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    // For 2024-02-29 this gives 28 + 1 = 29 and the date passes; for 2023-02-29 it gives 28 and
    // the date is refused.
    int last = days[m - 1] + (m == 2 && leap_year(y) ? 1 : 0);
    if (d > last) return std::nullopt;
    engine::Date date;
    date.year = y;
    date.month = m;
    date.day = d;
    return date;
}

// As a maximum word count this means no upper limit.
constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

}  // namespace

Sim::Sim(SimOptions options) : options_(std::move(options)) {
    // The two numbers are the fewest and most words allowed after the command name. run_line
    // enforces them, so a handler may read its required words without checking the size.
    commands_ = {
        {"tick", {&Sim::cmd_tick, 0, 1, "tick [N]"}},
        {"frame", {&Sim::cmd_frame, 0, 1, "frame [N]"}},
        {"tap", {&Sim::cmd_tap, 1, 1, "tap PATH"}},
        {"press", {&Sim::cmd_press, 1, 1, "press PATH"}},
        {"key", {&Sim::cmd_key, 1, 1, "key NAME"}},
        {"call", {&Sim::cmd_call, 1, ANY, "call Owner.operation ARGS"}},
        {"dump", {&Sim::cmd_dump, 0, 1, "dump [KEY]"}},
        {"tree", {&Sim::cmd_tree, 0, 1, "tree [PATH]"}},
        {"shot", {&Sim::cmd_shot, 1, 1, "shot FILE.png"}},
        {"restart", {&Sim::cmd_restart, 0, 0, "restart"}},
        {"focus", {&Sim::cmd_focus, 0, 0, "focus"}},
        {"date", {&Sim::cmd_date, 1, 1, "date YYYY-MM-DD"}},
        // The value may be JSON with spaces in it: the words after the key are joined.
        {"expect", {&Sim::cmd_expect, 2, ANY, "expect KEY VALUE"}},
        {"remember", {&Sim::cmd_remember, 0, 0, "remember"}},
        {"expect_unchanged", {&Sim::cmd_expect_unchanged, 0, 0, "expect_unchanged"}},
        {"export", {&Sim::cmd_export, 1, 1, "export FILE"}},
        {"import", {&Sim::cmd_import, 1, 1, "import FILE"}},
        {"fresh", {&Sim::cmd_fresh, 0, 0, "fresh"}},
        {"help", {&Sim::cmd_help, 0, 0, "help"}},
        {"quit", {&Sim::cmd_quit, 0, 0, "quit"}},
    };
    open_store();
    start_game();
}

Sim::~Sim() {
    // Does nothing if the game has already quit, so on_quit is not run a second time.
    finish();
    // The game goes before the services it points at.
    game_.reset();
    renderer_.reset();
    game_service_.reset();
}

// Runs at the start and again on each restart. The game service and the memory store are kept if
// they exist, while a disk store is opened anew on the same directory.
void Sim::open_store() {
    // The game service keeps its own files, across restarts as a phone's service would.
    if (options_.game_service && !game_service_)
        game_service_ = std::make_unique<platform::LocalGameService>(
            platform::LocalGameService::open_folder(options_.memory ? std::nullopt : options_.user_dir));
    if (options_.memory || !options_.user_dir) {
        // In memory the store itself is the user directory: it lives on across restarts.
        if (!files_) files_ = engine::make_memory_file_store();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(*options_.user_dir, ec);
    // A failure is only logged, and the store is still made on that path.
    if (ec) engine::log_line("orvik-sim: cannot create " + *options_.user_dir + ": " + ec.message());
    files_ = engine::make_disk_file_store(*options_.user_dir);
}

// Hands the game pointers to members of this object, which must stay in place while the game
// lives. The game service pointer is null when that option is off.
void Sim::start_game() {
    orvik::GameServices services;
    services.files = files_.get();
    services.audio = &audio_;
    services.calendar = &calendar_;
    services.urls = &urls_;
    services.game_service = game_service_.get();
    services.data_dir = options_.data_dir;
    services.seed = options_.seed;
    services.transfer = transfer_.get();
    services.transfer_place = "orvik-save.json, kept by the driver";
    game_ = std::make_unique<orvik::Game>(services);
    game_->start();
}

void Sim::finish() {
    if (finished_ || !game_) return;
    // Set before on_quit runs, so a nested call to finish returns at once.
    finished_ = true;
    game_->on_quit();
}

nlohmann::json Sim::state() {
    nlohmann::json out = game_->dump();
    if (!out.is_object()) out = nlohmann::json::object();
    out["sounds"] = audio_.effects();
    // Tells run_line to empty the sound list before the next command other than dump or expect.
    sounds_read_ = true;
    return out;
}

std::string Sim::run_line(const std::string& line) {
    std::string error;
    auto words = split_words(line, error);
    if (!words) return counted("error: " + error);
    if (words->empty()) return {};
    const std::string& name = words->front();
    auto it = commands_.find(name);
    if (it == commands_.end()) return counted("error: unknown command '" + name + "' (help lists them)");
    // Checked after the lookup, so blank lines still answer "" and unknown names still get their
    // own error once the game has quit.
    if (finished_) return counted("error: the game has quit");
    const Command& command = it->second;
    std::size_t args = words->size() - 1;
    if (args < command.min_args || args > command.max_args)
        return counted("error: " + name +
                       (args > command.max_args ? " takes no more words" : " needs more words") + ": " +
                       command.usage);
    // Cleared before the handler runs, so the sounds this command makes are kept for the next
    // dump. A line refused above leaves the list alone.
    if (sounds_read_ && name != "dump" && name != "expect") {
        audio_.clear();
        sounds_read_ = false;
    }
    std::string answer;
    try {
        answer = (this->*command.run)(*words);
    } catch (const std::exception& e) {
        answer = "error: " + name + ": " + e.what();
    }
    return counted(std::move(answer));
}

// A renamed node or operation must fail the scripts that use it, so every error counts.
std::string Sim::counted(std::string answer) {
    if (answer.starts_with("error:") || answer.starts_with("FAIL")) ++failures_;
    return answer;
}

void Sim::run_frames(int n) {
    for (int i = 0; i < n; ++i) game_->frame(FRAME_DT);
}

// Ticks once by default and runs one frame after each tick: "tick 60" gives 60 ticks but only 60 ×
// 1/60 = 1 second of frame time.
std::string Sim::cmd_tick(const Words& w) {
    auto n = parse_count(w, 1, 1);
    if (!n) return "error: tick takes a whole number of ticks";
    orvik::World* world = game_->world();
    for (long long i = 0; i < *n; ++i) {
        game_->tick();
        // The clock has just fired: start its second over, so the frame below cannot fire it again.
        if (world && world->clock() && world->clock()->running()) world->clock()->start();
        game_->frame(FRAME_DT);
    }
    return "ok";
}

std::string Sim::cmd_frame(const Words& w) {
    auto n = parse_count(w, 1, 1);
    // The upper bound keeps the cast to int below from overflowing.
    if (!n || *n > 100000000) return "error: frame takes a whole number of frames";
    run_frames(static_cast<int>(*n));
    return "ok";
}

// A path starting with "/" is resolved by the tree, any other path relative to the root node.
engine::Node* Sim::node_at(const std::string& path, std::string& error) {
    engine::Node* node =
        path.starts_with("/") ? game_->tree().get_node(path) : game_->tree().root().get_node(path);
    // A node on its way out (itself or under a closing screen) is gone for the player already.
    if (!node || is_leaving(*node)) {
        error = "error: no node at " + path;
        return nullptr;
    }
    return node;
}

std::string Sim::tap_node(engine::Node& node) {
    std::string hidden = hidden_reason(node);
    if (!hidden.empty()) return "error: " + hidden;
    // Named now: the frame after the tap may free the node (a background that closes itself).
    const std::string path = node.path();
    auto point = find_tap_point(node);
    if (!point) return "error: " + path + " takes no taps";
    // Asked before the tap, because the tap itself may change what lies at that point. A hit on
    // the node or inside it does not count as covered.
    engine::Node* top = game_->tree().hit(*point);
    std::string covering = top && !is_within(top, &node) ? top->path() : std::string{};
    // The tap goes through the tree as a finger's would, so whatever is on top gets it.
    bool taken = game_->tree().tap(*point);
    // Lets the game respond to the tap without any time passing.
    game_->frame(0);
    // The tree hands a tap down past nodes that decline it, so "taken" means taken by something there.
    if (!covering.empty())
        return "error: " + path + " is covered by " + covering + " at " + point_text(*point) +
               (taken ? "; the tap was taken there" : "; the tap was not taken");
    // A tap that nothing took is still an "ok" answer and does not count as a failure; only the
    // wording tells them apart.
    return "ok tapped " + path + " at " + point_text(*point) + (taken ? "" : ", not taken");
}

std::string Sim::cmd_tap(const Words& w) {
    std::string error;
    engine::Node* node = node_at(w[1], error);
    if (!node) return error;
    return tap_node(*node);
}

// Buttons are pressed directly, with no look at what covers them. Any other node falls back to
// tap_node, which does check that.
std::string Sim::cmd_press(const Words& w) {
    std::string error;
    engine::Node* node = node_at(w[1], error);
    if (!node) return error;
    // Read before the press: a button that closes its screen is gone after the frame.
    const std::string where = node->path();
    auto pressed = press_button(*node);
    if (!pressed) return tap_node(*node);
    game_->frame(0);
    if (!pressed->ok) return "error: " + where + ": " + pressed->reason;
    return "ok pressed " + where;
}

// Keys go through the platform's binding table, so a name without a binding is an error. Back with
// no screen to close still answers "ok".
std::string Sim::cmd_key(const Words& w) {
    const platform::KeyBinding* key = platform::find_key(w[1]);
    if (!key)
        return "error: the window does nothing with the key " + w[1] + "; its keys are " +
               platform::key_names();
    switch (key->action) {
        case platform::KeyAction::Back: {
            bool closed = game_->close_top_screen();
            game_->frame(0);
            return std::string("ok ") + key->name +
                   (closed ? " closed the top screen" : ": nothing to close");
        }
        case platform::KeyAction::ToggleFullscreen:
            // Only the flag changes, so no frame is needed.
            fullscreen_ = !fullscreen_;
            return std::string("ok ") + key->name + ": fullscreen " + (fullscreen_ ? "on" : "off");
    }
    return "error: key " + w[1];
}

// Builds two lists in one pass: the operations that share the owner before the dot, and each owner
// once. For an unknown "A.x" the answer names what A has, or lists the owners if A has nothing.
std::string Sim::unknown_operation(const std::string& name) {
    const std::string owner = name.substr(0, name.find('.'));
    std::string same_owner, owners;
    std::string last_owner;
    // The names come sorted, so each owner's operations are together.
    for (const std::string& op : game_->operations().names()) {
        const std::string op_owner = op.substr(0, op.find('.'));
        if (op_owner == owner) same_owner += (same_owner.empty() ? "" : ", ") + op.substr(owner.size() + 1);
        if (op_owner != last_owner) owners += (owners.empty() ? "" : ", ") + op_owner;
        last_owner = op_owner;
    }
    if (!same_owner.empty()) return "error: unknown operation " + name + "; " + owner + " has " + same_owner;
    return "error: unknown operation " + name + "; the owners are " + owners +
           " (help lists every operation)";
}

std::string Sim::cmd_call(const Words& w) {
    if (!game_->operations().has(w[1])) return unknown_operation(w[1]);
    orvik::Operations::Args args;
    // Arguments start at word 2, after "call" and the operation name. Bare words are not accepted
    // as text here, so a text needs its quotes, and one bad argument stops the command before the
    // operation runs.
    for (std::size_t i = 2; i < w.size(); ++i) {
        std::string error;
        auto value = parse_value(w[i], false, error);
        if (!value) return "error: " + error;
        args.push_back(std::move(*value));
    }
    std::string error;
    auto result = game_->operations().call(w[1], args, error);
    // Runs after a failed call too, before the result is looked at.
    game_->frame(0);
    if (!result) return "error: " + error;
    return json_line(*result);
}

std::string Sim::cmd_dump(const Words& w) {
    nlohmann::json all = state();
    if (w.size() < 2) return json_line(all);
    // The pointer refers into the local copy above, which therefore has to live until the answer
    // is printed.
    const nlohmann::json* at = find_path(all, w[1]);
    if (!at) return "error: nothing at " + w[1] + " in the dump";
    return json_line(*at);
}

std::string Sim::cmd_tree(const Words& w) {
    engine::Node* node = &game_->tree().root();
    if (w.size() >= 2) {
        std::string error;
        node = node_at(w[1], error);
        if (!node) return error;
    }
    std::string hidden = hidden_reason(*node);
    // A hidden starting node is an error rather than an empty list, so a script cannot mistake it
    // for a node with nothing to show.
    if (!hidden.empty()) return "error: " + hidden;
    std::string out;
    auto lines = list_visible(*node);
    for (const auto& l : lines) out += l + "\n";
    return out + "ok " + std::to_string(lines.size()) + " nodes";
}

std::string Sim::cmd_shot(const Words& w) {
    const std::filesystem::path file(w[1]);
    std::string extension = file.extension().string();
    // Lowercased so that ".PNG" passes as well. The unsigned char parameter matters because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension != ".png") return "error: shot writes PNG files only: give a name ending in .png";
    // A mistyped folder would otherwise be made quietly: the folder must be there already.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder)) return "error: shot: no folder " + folder.string();
    // Made at the first shot and then kept, also across restarts. The variables must be set before
    // the renderer is made, and the final 0 leaves values already in the environment as they are.
    if (!renderer_) {
        // The screenshot never needs a real display or sound card.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        renderer_ = std::make_unique<platform::OffscreenRenderer>();
    }
    if (!renderer_->ok()) return "error: the offscreen renderer could not start";
    if (!renderer_->save_png(*game_, w[1])) return "error: could not write " + w[1];
    return "ok " + w[1];
}

// The old game gets its on_quit and is destroyed before the store is reopened, since it holds a
// pointer to that store. The new game then starts on the same files, on disk or in memory.
std::string Sim::cmd_restart(const Words&) {
    game_->on_quit();
    game_.reset();
    open_store();
    start_game();
    return "ok";
}

std::string Sim::cmd_focus(const Words&) {
    game_->on_focus_regained();
    game_->frame(0);
    return "ok";
}

std::string Sim::cmd_date(const Words& w) {
    auto date = parse_date(w[1]);
    if (!date) return "error: not a date: " + w[1];
    // The running game already holds a pointer to this calendar, so it is changed in place. No
    // frame runs here.
    calendar_.set(*date);
    return "ok";
}

// Commands come from a sorted map, so they are listed by name and not in table order. The
// operations are asked from the running game.
std::string Sim::cmd_help(const Words&) {
    std::string out;
    for (const auto& [name, command] : commands_) out += std::string(command.usage) + "\n";
    const std::vector<std::string> operations = game_->operations().names();
    for (const std::string& op : operations) out += "call " + op + "\n";
    return out + "ok " + std::to_string(commands_.size()) + " commands, " +
           std::to_string(operations.size()) + " operations";
}

std::string Sim::cmd_quit(const Words&) {
    // Only records the request for whoever feeds the lines; finish closes the game, and run_line
    // then refuses further commands.
    quit_ = true;
    finish();
    return "ok";
}

}  // namespace sim
