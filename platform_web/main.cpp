// orvik on the web: the platform services of the page, one Game (driven as an engine::App),
// and the entry points the page's JavaScript calls. The page starts this once the saved
// files are back in /save.
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "Managers/Game.h"
#include "TreeQuery.h"
#include "engine/FileStore.h"
#include "platform/SystemCalendar.h"
#include "platform_web/JsBridge.h"
#include "platform_web/WebAudio.h"
#include "platform_web/WebCanvas.h"
#include "platform_web/WebFiles.h"
#include "platform_web/WebLoop.h"
#include "platform_web/WebUrlOpener.h"

namespace {

constexpr const char* SAVE_DIR = "/save";
constexpr const char* DATA_DIR = "/data";

// Everything the page runs on, for as long as the page lives.
struct Page {
    platform_web::WebFiles files{engine::make_disk_file_store(SAVE_DIR)};
    platform_web::WebAudio audio;
    platform::SystemCalendar calendar;
    platform_web::WebUrlOpener urls;
    platform_web::WebCanvas canvas;
    std::unique_ptr<orvik::Game> game;
    std::unique_ptr<platform_web::WebLoop> loop;
    std::string answer;  // the last text handed to the page
};

Page* page = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double orvik_step(double now) {
    return page->loop->step(now);
}
EMSCRIPTEN_KEEPALIVE void orvik_resize(float css_width, float css_height, int pixel_width, int pixel_height) {
    page->loop->resize(css_width, css_height, pixel_width, pixel_height);
}
EMSCRIPTEN_KEEPALIVE void orvik_pointer_down(double pointer, float x, float y) {
    page->loop->pointer_down(std::int64_t(pointer), x, y);
}
EMSCRIPTEN_KEEPALIVE void orvik_pointer_up(double pointer, float x, float y) {
    page->loop->pointer_up(std::int64_t(pointer), x, y);
}
EMSCRIPTEN_KEEPALIVE void orvik_pointer_cancel() {
    page->loop->pointer_cancel();
}
EMSCRIPTEN_KEEPALIVE void orvik_back() {
    page->loop->back();
}
EMSCRIPTEN_KEEPALIVE void orvik_hidden() {
    page->loop->hidden();
}
EMSCRIPTEN_KEEPALIVE void orvik_visible() {
    page->loop->visible();
}
EMSCRIPTEN_KEEPALIVE void orvik_audio_ready(int rate) {
    page->audio.ready(rate);
}

// Read-only views for tests and measurements: the driver's dump, where a node takes taps,
// and drawing the current frame again (to time it).
EMSCRIPTEN_KEEPALIVE const char* orvik_dump() {
    page->answer = page->game->dump().dump();
    return page->answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* orvik_tap_point(const char* path) {
    std::string p = path;
    engine::Node* node =
        p.starts_with("/") ? page->game->tree().get_node(p) : page->game->tree().root().get_node(p);
    std::optional<engine::Vec2> at;
    if (node && sim::hidden_reason(*node).empty()) at = sim::find_tap_point(*node);
    page->answer = at ? "[" + std::to_string(at->x) + "," + std::to_string(at->y) + "]" : "null";
    return page->answer.c_str();
}
EMSCRIPTEN_KEEPALIVE void orvik_redraw() {
    page->loop->redraw();
}

}  // extern "C"

int main() {
    page = new Page;
    orvik::GameServices services;
    services.files = &page->files;
    services.audio = &page->audio;
    services.calendar = &page->calendar;
    services.urls = &page->urls;
    services.data_dir = DATA_DIR;
    page->game = std::make_unique<orvik::Game>(services);
    page->game->start();
    page->loop = std::make_unique<platform_web::WebLoop>(*page->game, page->canvas);
    orvik_js_start();
    return 0;
}
