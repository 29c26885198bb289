/*
 * Presses a node only if it is a button, and makes sure a refusal carries a reason the driver can
 * print.
 */
#include "PressButton.h"

#include "engine/controls/Button.h"

namespace sim {

std::optional<PressOutcome> press_button(engine::Node& node) {
    auto* button = dynamic_cast<engine::Button*>(&node);
    if (!button) return std::nullopt;
    PressOutcome out;
    out.ok = button->press(&out.reason);
    if (!out.ok && out.reason.empty()) out.reason = "the press was refused";
    return out;
}

}  // namespace sim
