// "fctry.frm": one line per factory slot, the farm's eight, then the plane's, then the cave's.
// It is written with the clock's saves, so a slot comes back after a restart as it was left:
// written only on a choice or a pause, a slot that had taken its ingredient since would take
// it again, and a finished count would start over.
#include "Managers/Game.h"
#include "Managers/SaveLoadManager.h"
#include "Managers/ZoneManager.h"
#include "engine/JsonWriter.h"

namespace orvik {

void SaveLoadManager::write_factory(engine::json_text::TextBuffer& out) const {
    engine::json_text::Writer w(out);
    for (const ZoneManager* zm : game_.zone_managers())
        for (const factorySlot& s : zm->get_factory_data_for_saving()) {
            FACTORY_SLOT_FIELDS.print(w, s);
            w.end_line();
        }
}

}  // namespace orvik
