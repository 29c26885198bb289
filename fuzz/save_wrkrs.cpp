// Fuzzes the reader of "wrkrs.frm" on its own, with a round trip through its writer.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{
        "wrkrs.frm", [](orvik::Game& g) { g.WorkersManager->load_saved_roster(); },
        [](orvik::Game& g) { return g.SaveLoadManager->Save_Workers_Data(); }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
