// "psv.frm": one line per plot record, the farm's, then the plane's, then the cave's.
// Rewritten every second, so it is printed straight from the records; the keys and their
// order are plotData::getData()'s (a test holds the two to the same bytes).
#include "Managers/Game.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/JsonWriter.h"

namespace orvik {

namespace {

void write_plot_line(engine::json_text::Writer& w, const plotData& p) {
    w.begin_object()
        .field("ID", p.ID)
        .field("plot_type", static_cast<int>(p.plot_type))
        .field("plot_state", static_cast<int>(p.plot_state))
        .field("plant_ID", p.plant_ID)
        .field("plant_growtime", p.plant_growtime)
        .field("zone_ID", p.zone_ID)
        .field("inner_timer", p.inner_timer)
        .field("fence_type", p.fence_type)
        .field("fertilized", p.fertilized)
        .field("plant_stage", p.plant_stage)
        .field("plant_max_stage", p.plant_max_stage)
        .field("resource_ID", p.resource_ID);
    w.key("worker_assigned_id");
    if (p.worker_assigned_id)
        w.value(*p.worker_assigned_id);
    else
        w.null();
    w.field("build_time", p.build_time)
        .field("prev_state", static_cast<int>(p.prev_state))
        .field("upgrade_needed", p.upgrade_needed)
        .end_object()
        .end_line();
}

}  // namespace

void SaveLoadManager::write_plots(engine::json_text::TextBuffer& out) const {
    engine::json_text::Writer w(out);
    for (const ZoneManager* zm : game_.zone_managers())
        for (const plotData& p : zm->get_plots_data_for_saving()) write_plot_line(w, p);
}

}  // namespace orvik
