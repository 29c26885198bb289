#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Managers/Manager.h"
#include "Managers/TemplateRegistry.h"
#include "engine/Node.h"

namespace orvik {

class Game;
class Operations;

// The registry of the figures of clients and workers.
class CharPrefabs : public Manager {
public:
    explicit CharPrefabs(Game& game);

    // A fresh figure of "customer" or "worker"; nullptr and a console line for anything else.
    std::unique_ptr<engine::Node> instance(std::string_view entry) const;
    std::string template_of(std::string_view entry) const;
    void set_template(std::string_view template_path, TemplateRegistry::Factory make) {
        registry_.set_template(template_path, std::move(make));
    }
    const TemplateRegistry& registry() const { return registry_; }

private:
    Game& game_;
    TemplateRegistry registry_;
};

}  // namespace orvik
