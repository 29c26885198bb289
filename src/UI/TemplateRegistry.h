#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace orvik {
class Game;
}

namespace UI {

// Entries naming templates, and the builders of those templates. Shared by the two
// registries (screens and figures); a template that nobody has built yet makes a
// placeholder that says so once on the console.
class TemplateRegistry {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>(orvik::Game&)>;

    struct Entry {
        std::string entry;
        std::string template_path;
        std::string group;   // a group every instance joins, or empty
        bool screen = true;  // a screen or menu, as opposed to a sign, figure or part of a screen
    };

    void add(std::string entry, std::string template_path, std::string group = {}, bool screen = true);
    // Every entry that names `template_path` builds with `make` from now on.
    void set_template(std::string_view template_path, Factory make);
    // The common case: the template is the class T, built from the game.
    template <class T>
    void set_template(std::string_view template_path) {
        set_template(template_path, [](orvik::Game& game) -> std::unique_ptr<engine::Node> {
            return std::make_unique<T>(game);
        });
    }

    std::unique_ptr<engine::Node> instance(orvik::Game& game, std::string_view entry) const;
    std::unique_ptr<engine::Node> load(orvik::Game& game, std::string_view template_path) const;

    const Entry* find(std::string_view entry) const;
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> template_paths() const;
    bool has_builder(std::string_view template_path) const;

private:
    std::vector<Entry> entries_;
    std::map<std::string, Factory, std::less<>> builders_;
};

// The node a template path maps to before its screen exists: node name from the
// last path part, one console line on creation. A screen placeholder is a Screen, so
// it is listed among the open screens.
std::unique_ptr<engine::Node> make_placeholder(std::string_view template_path, bool screen);

}  // namespace UI
