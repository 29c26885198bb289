/*
 * Turns names into nodes in two steps: an entry names a template path, and a builder is kept for a
 * path. instance() finds the entry, hands its path to load(), then puts the node into the entry's
 * group. load() runs the path's builder, or makes a placeholder that logs a line. Builders are
 * looked up at each load, so entries and builders can be registered in either order.
 */
#include "UI/TemplateRegistry.h"

#include <algorithm>

#include "UI/Screen.h"
#include "engine/Log.h"

namespace UI {

namespace {

// A path without a slash comes back whole: "UI/Hire_UI" gives "Hire_UI", and "Hire_UI" stays as it
// is.
std::string last_part(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Shows nothing and offers nothing, so Escape takes it away.
class PlaceholderScreen : public Screen {
public:
    using Screen::Screen;
    bool cancel() override {
        close();
        return true;
    }
};

}  // namespace

// Stands for a template that is not built yet: it is created, attached and removed
// like the real one would be, and shows nothing.
std::unique_ptr<engine::Node> make_placeholder(std::string_view template_path, bool screen) {
    engine::log_line("template " + std::string(template_path) + " is a placeholder: it is not built yet");
    if (screen)
        return std::make_unique<PlaceholderScreen>(last_part(template_path), std::string(template_path));
    return std::make_unique<engine::Node>(last_part(template_path));
}

void TemplateRegistry::add(std::string entry, std::string template_path, std::string group, bool screen) {
    entries_.push_back({std::move(entry), std::move(template_path), std::move(group), screen});
}

void TemplateRegistry::set_template(std::string_view template_path, Factory make) {
    // A second call for the same path replaces the earlier builder.
    builders_[std::string(template_path)] = std::move(make);
}

// The first entry of that name wins. The pointer leads into entries_, so a later add() can leave
// it dangling.
const TemplateRegistry::Entry* TemplateRegistry::find(std::string_view entry) const {
    for (const auto& e : entries_)
        if (e.entry == entry) return &e;
    return nullptr;
}

std::vector<std::string> TemplateRegistry::template_paths() const {
    std::vector<std::string> out;
    // Several entries may share one path; it is listed once, at its first place.
    for (const auto& e : entries_)
        if (std::find(out.begin(), out.end(), e.template_path) == out.end()) out.push_back(e.template_path);
    return out;
}

bool TemplateRegistry::has_builder(std::string_view template_path) const {
    return builders_.find(template_path) != builders_.end();
}

std::unique_ptr<engine::Node> TemplateRegistry::load(orvik::Game& game,
                                                     std::string_view template_path) const {
    std::unique_ptr<engine::Node> node;
    // An empty function, or a builder that returns null, ends in the placeholder too.
    if (auto it = builders_.find(template_path); it != builders_.end() && it->second) node = it->second(game);
    if (!node) {
        // A path that no entry names counts as a screen; when entries share the path, the last one
        // decides.
        bool screen = true;
        for (const auto& e : entries_)
            if (e.template_path == template_path) screen = e.screen;
        node = make_placeholder(template_path, screen);
    }
    // Fills in the path only where the screen has none, so one it set itself is kept.
    if (auto* screen = dynamic_cast<Screen*>(node.get()); screen && screen->template_path().empty())
        screen->set_template_path(std::string(template_path));
    return node;
}

std::unique_ptr<engine::Node> TemplateRegistry::instance(orvik::Game& game, std::string_view entry) const {
    const Entry* e = find(entry);
    if (!e) {
        engine::log_line("no template registered as " + std::string(entry));
        return nullptr;
    }
    // load() falls back to a placeholder, so the node is not null here.
    auto node = load(game, e->template_path);
    if (!e->group.empty()) node->add_to_group(e->group);
    return node;
}

}  // namespace UI
