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

// Entries naming templates, and the builders of those templates. Shared by the two
// registries (screens and figures). The builders come from the world side at start; a
// template that nobody has built yet makes the screens' placeholder.
class TemplateRegistry {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>(Game&)>;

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
        set_template(template_path,
                     [](Game& game) -> std::unique_ptr<engine::Node> { return std::make_unique<T>(game); });
    }

    std::unique_ptr<engine::Node> instance(Game& game, std::string_view entry) const;
    std::unique_ptr<engine::Node> load(Game& game, std::string_view template_path) const;

    const Entry* find(std::string_view entry) const;
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> template_paths() const;
    bool has_builder(std::string_view template_path) const;

private:
    std::vector<Entry> entries_;
    std::map<std::string, Factory, std::less<>> builders_;
};

}  // namespace orvik
