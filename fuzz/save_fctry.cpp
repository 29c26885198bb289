// Fuzzes the reader of "fctry.frm" on its own: the slot records, then each zone's factory
// taking its own, with a round trip through the writer.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{
        "fctry.frm",
        [](orvik::Game& g) {
            g.Global->load_factory();
            g.Global->send_factory_data_to_managers();
        },
        [](orvik::Game& g) { return g.SaveLoadManager->Save_factory_Data(); }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
