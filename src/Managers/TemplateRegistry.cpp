/*
 * Maps entry names to template paths and template paths to builders, and makes nodes from them.
 * instance finds the entry, has load build its template and then adds the node to the entry's
 * group. Builders are looked up only at load time, so entries and builders may be registered in
 * either order.
 */
#include "Managers/TemplateRegistry.h"

#include <algorithm>

#include "Managers/Game.h"
#include "engine/Log.h"

namespace orvik {

void TemplateRegistry::add(std::string entry, std::string template_path, std::string group, bool screen) {
    entries_.push_back({std::move(entry), std::move(template_path), std::move(group), screen});
}

void TemplateRegistry::set_template(std::string_view template_path, Factory make) {
    builders_[std::string(template_path)] = std::move(make);
}

// The first entry of a name wins. The pointer goes into the entries_ vector, so a later add can
// leave it dangling; don't keep it.
const TemplateRegistry::Entry* TemplateRegistry::find(std::string_view entry) const {
    for (const auto& e : entries_)
        if (e.entry == entry) return &e;
    return nullptr;
}

// Each path appears once, in the order in which entries first named it.
std::vector<std::string> TemplateRegistry::template_paths() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (std::find(out.begin(), out.end(), e.template_path) == out.end()) out.push_back(e.template_path);
    return out;
}

bool TemplateRegistry::has_builder(std::string_view template_path) const {
    return builders_.find(template_path) != builders_.end();
}

// The placeholder steps in when there is no builder, when the stored function is empty and when
// the builder returns null.
std::unique_ptr<engine::Node> TemplateRegistry::load(Game& game, std::string_view template_path) const {
    std::unique_ptr<engine::Node> node;
    if (auto it = builders_.find(template_path); it != builders_.end() && it->second) node = it->second(game);
    if (!node) {
        // A path that no entry names counts as a screen; if several entries name it, the last one
        // decides.
        bool screen = true;
        for (const auto& e : entries_)
            if (e.template_path == template_path) screen = e.screen;
        node = game.screens().placeholder(template_path, screen);
    }
    return node;
}

// Group membership is added here, so a node taken straight from load lacks the entry's group.
std::unique_ptr<engine::Node> TemplateRegistry::instance(Game& game, std::string_view entry) const {
    const Entry* e = find(entry);
    if (!e) {
        engine::log_line("no template registered as " + std::string(entry));
        return nullptr;
    }
    auto node = load(game, e->template_path);
    if (!e->group.empty()) node->add_to_group(e->group);
    return node;
}

}  // namespace orvik
