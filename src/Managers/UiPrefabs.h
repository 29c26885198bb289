#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Managers/Manager.h"
#include "Managers/TemplateRegistry.h"
#include "engine/Node.h"

namespace orvik {

class Game;
class Operations;

// The registry of templates the game creates often: screens, menus, signs, flying
// items and worker tools. Each entry names a template path and builds a fresh node.
class UiPrefabs : public Manager {
public:
    using Factory = TemplateRegistry::Factory;

    // The group every plot menu joins; close_all_UI_for_plots removes its members.
    static constexpr const char* PLOTS_UI_GROUP = "plots_UI";

    explicit UiPrefabs(Game& game);

    // Wave two of the start-up. The entries are made on construction and the world side
    // registers their builders before the world is built from them.

    // A fresh node of the entry's template; nullptr and one console line for an unknown entry.
    std::unique_ptr<engine::Node> instance(std::string_view entry) const;
    // A fresh node of a template by its path, registered or not ("UI/Credits_screen").
    std::unique_ptr<engine::Node> load(std::string_view template_path) const;
    // instance() cast to the screen's class; nullptr when the entry builds something else.
    template <class T>
    std::unique_ptr<T> instance_as(std::string_view entry) const {
        auto node = instance(entry);
        if (auto* t = dynamic_cast<T*>(node.get())) {
            node.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

    bool has(std::string_view entry) const { return registry_.find(entry) != nullptr; }
    // The template path of an entry, empty for an unknown one.
    std::string template_of(std::string_view entry) const;
    const std::vector<TemplateRegistry::Entry>& entries() const { return registry_.entries(); }
    std::vector<std::string> template_paths() const { return registry_.template_paths(); }

    // A later screen takes over its template: every entry naming the path builds with `make`.
    void set_template(std::string_view template_path, Factory make);
    // The screens' builders are registered here by the world side.
    TemplateRegistry& registry() { return registry_; }

    // "screens": the template paths of every open screen, in tree order.
    void dump(nlohmann::json& out) const override;
    void register_operations(Operations& ops) override;

private:
    Game& game_;
    TemplateRegistry registry_;
};

}  // namespace orvik
