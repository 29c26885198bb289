// The menu a plot opens in build mode, chosen by the record's state.
#include "Managers/Game.h"
#include "Managers/UiPrefabs.h"
#include "Plot_nodes/plotNode.h"
#include "UI/Assign_worker_button.h"
#include "UI/PlotMenus.h"
#include "UI/UI_darken_BG.h"
#include "plants/plant_resource.h"

namespace orvik {

namespace {
// Over the plot's own sign and bar.
constexpr int MENU_Z = 10;

template <class T>
T* attach(PlotNode& plot, std::unique_ptr<T> menu) {
    if (!menu) return nullptr;
    menu->z_index = MENU_Z;
    return static_cast<T*>(plot.add_child(std::move(menu)));
}
}  // namespace

void PlotNode::refresh_plot_menu() {
    // The worker-assignment mode's button does not follow the plot's state.
    if (UI::assign_mode_open(game_)) return;
    // Build mode stands open over the zone: this plot shows the menu of its state, if any.
    bool open = parent() && UI::zone_mode_open(*parent());
    for (const auto& child : children())
        if (child->is_in_group(UiPrefabs::PLOTS_UI_GROUP) && !child->is_queued_for_deletion()) {
            child->queue_free();
            open = true;
        }
    if (open) open_plot_menu();
}

void PlotNode::open_plot_menu() {
    const plotData* p = record();
    if (!p) return;
    UiPrefabs& prefabs = *game_.UiPrefabs;
    switch (p->plot_state) {
        case PLOT_STATE::LOCKED:
            if (auto menu = prefabs.instance_as<UI::level_needed_for_plot>("level_needed_for_plot")) {
                menu->init(level_needed);
                attach(*this, std::move(menu));
            }
            break;
        case PLOT_STATE::CAN_BUY:
            if (auto menu = prefabs.instance_as<UI::buy_plot_ui>("buy_plot")) {
                menu->set_plot_ID(plot_ID);
                menu->set_zone_ID(zone_ID);
                menu->set_price(silver_cost, gold_cost, gems_cost);
                attach(*this, std::move(menu));
            }
            break;
        case PLOT_STATE::CAN_PLANT:
        case PLOT_STATE::PLANTED:
        case PLOT_STATE::FERTILIZED:
        case PLOT_STATE::HARVESTABLE: {
            const bool planted = p->plot_state != PLOT_STATE::CAN_PLANT;
            auto menu = prefabs.instance_as<UI::ocuppied_plot>(planted ? "ocuppied_plot" : "plant_plot_farm");
            if (!menu) break;
            menu->set_plot_ID(plot_ID);
            menu->set_zone_ID(zone_ID);
            menu->set_upgr_cost(p->fence_type);
            menu->set_occupation(planted);
            if (planted) {
                take_crop_record();
                if (plant_data) menu->set_crop_texture(plant_data->UI_button_sprite_up);
            }
            attach(*this, std::move(menu));
            break;
        }
        case PLOT_STATE::BUILDED:
            break;
    }
}

}  // namespace orvik
