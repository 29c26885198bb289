// "psv.frm": one line per plot record, the farm's, then the plane's, then the cave's.
// Rewritten every second, so it is printed straight from the records by their field table.
#include "Managers/Game.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/JsonWriter.h"

namespace orvik {

void SaveLoadManager::write_plots(engine::json_text::TextBuffer& out) const {
    engine::json_text::Writer w(out);
    for (const ZoneManager* zm : game_.zone_managers())
        for (const plotData& p : zm->get_plots_data_for_saving()) {
            PLOT_FIELDS.print(w, p);
            w.end_line();
        }
}

}  // namespace orvik
