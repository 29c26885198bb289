// The real game in a real window: a virtual X display, mouse clicks from xdotool, and
// the save files to see what the clicks did.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool have(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Runs a command line and returns what it printed; nullopt when it failed.
std::optional<std::string> run(const std::string& cmd) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    return pclose(p) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env) {
    // The extra variables replace inherited ones of the same name: the test run may have chosen
    // the offscreen video driver for everything else.
    auto overridden = [&extra_env](std::string_view entry) {
        for (const auto& e : extra_env) {
            auto eq = e.find('=');
            if (entry.substr(0, eq + 1) == std::string_view(e).substr(0, eq + 1)) return true;
        }
        return false;
    };
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) env_strings.emplace_back(*e);
    for (const auto& e : extra_env) env_strings.push_back(e);
    std::vector<char*> args, env;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), env.data()) != 0) return -1;
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A display number no X server holds yet. Test runs of several build trees share the machine,
// so each starts its search at a place of its own, and a lost race is seen by the caller.
int free_display(int skip) {
    const int first = 100 + static_cast<int>(getpid() % 300);
    for (int i = skip; i < 300; ++i) {
        const int n = 100 + (first - 100 + i) % 300;
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return n;
    }
    return -1;
}

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

// "Position: 10,20 (screen: 0)" and "Geometry: 405x720" from xdotool.
std::optional<Geometry> window_geometry(const std::string& display, const std::string& window) {
    auto out = run("DISPLAY=" + display + " xdotool getwindowgeometry " + window);
    if (!out) return std::nullopt;
    Geometry g;
    auto pos = out->find("Position:");
    auto size = out->find("Geometry:");
    if (pos == std::string::npos || size == std::string::npos) return std::nullopt;
    if (std::sscanf(out->c_str() + pos, "Position: %d,%d", &g.x, &g.y) != 2) return std::nullopt;
    if (std::sscanf(out->c_str() + size, "Geometry: %dx%d", &g.w, &g.h) != 2) return std::nullopt;
    return g;
}

// A point of the 720 x 1280 logical view in window coordinates, through the letterbox.
std::pair<int, int> to_window(const Geometry& g, float lx, float ly) {
    const float scale = std::min(g.w / 720.0f, g.h / 1280.0f);
    const float ox = (g.w - 720.0f * scale) / 2, oy = (g.h - 1280.0f * scale) / 2;
    return {static_cast<int>(ox + lx * scale), static_cast<int>(oy + ly * scale)};
}

std::optional<nlohmann::json> farm_plot(const fs::path& psv, int id) {
    std::ifstream in(psv);
    std::string line;
    while (std::getline(in, line)) {
        auto rec = nlohmann::json::parse(line, nullptr, false);
        if (rec.is_object() && rec.value("zone_ID", "") == "farm" && rec.value("ID", -1) == id) return rec;
    }
    return std::nullopt;
}

class XdotoolSession : public ::testing::Test {
protected:
    void TearDown() override {
        stop(game_);
        stop(xvfb_);
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    pid_t xvfb_ = -1, game_ = -1;
    fs::path dir_;
};

TEST_F(XdotoolSession, ClicksOpenBuildModeAndBuyTheFirstPlot) {
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Another run may take the same free number at the same moment: then our Xvfb exits, and the
    // answer came from theirs, which can go away under us. Only a server of our own counts.
    std::string display;
    for (int attempt = 0; attempt < 5 && display.empty(); ++attempt) {
        const int n = free_display(attempt);
        if (n < 0) GTEST_SKIP() << "no free X display number";
        const std::string candidate = ":" + std::to_string(n);
        xvfb_ = spawn({"/usr/bin/env", "Xvfb", candidate, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"},
                      {});
        ASSERT_GT(xvfb_, 0);
        // Its socket shows before it takes clients; on a busy machine only an answer tells.
        bool up = false;
        for (int i = 0; i < 100 && !up; ++i) {
            up = run("DISPLAY=" + candidate + " xdotool getdisplaygeometry 2>/dev/null").has_value();
            if (!up) std::this_thread::sleep_for(100ms);
        }
        const pid_t gone = waitpid(xvfb_, nullptr, WNOHANG);
        if (up && gone == 0) {
            display = candidate;
        } else {
            if (gone != xvfb_) stop(xvfb_);
            xvfb_ = -1;
        }
    }
    if (display.empty()) GTEST_SKIP() << "Xvfb did not start on a display of its own";

    dir_ = fs::temp_directory_path() / ("orvik-xdotool-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    game_ = spawn({ORVIK_APP_BIN, "--user-dir", dir_.string(), "--window", "450x800"},
                  {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(game_, 0);

    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
        if (auto out =
                run("DISPLAY=" + display + " xdotool search --onlyvisible --name '^Orvik$' 2>/dev/null"))
            window = out->substr(0, out->find('\n'));
        if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(window.empty()) << "the game's window never showed";
    std::this_thread::sleep_for(1s);  // the first frames
    auto geo = window_geometry(display, window);
    ASSERT_TRUE(geo.has_value());

    auto click = [&](float lx, float ly) {
        auto [x, y] = to_window(*geo, lx, ly);
        std::ostringstream cmd;
        cmd << "DISPLAY=" << display << " xdotool mousemove --window " << window << " " << x << " " << y
            << " click 1";
        ASSERT_TRUE(run(cmd.str()).has_value()) << cmd.str();
        std::this_thread::sleep_for(600ms);
    };
    // At the first start the game asks about the game service: "No, thanks". Then the
    // build-menu building, the menu's build control, then plot 1's buy control.
    click(500, 825);
    click(580, 232);
    click(198, 233);
    click(120, 443);

    // The game writes the plots every second: the first plot is now being built (or built).
    std::optional<nlohmann::json> plot;
    for (int i = 0; i < 30; ++i) {
        plot = farm_plot(dir_ / "psv.frm", 1);
        if (plot && plot->value("plot_state", -1) != 1) break;
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(plot.has_value()) << "no psv.frm with the farm's plot 1";
    const int state = plot->value("plot_state", -1);
    EXPECT_TRUE(state == 6 || state == 2) << "plot 1: " << plot->dump();
}

}  // namespace
