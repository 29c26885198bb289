// Fuzzes the reader of "cfg.frm" on its own, with a round trip through its writer.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{
        "cfg.frm", [](orvik::Game& g) { g.SaveLoadManager->Load_configure(); },
        [](orvik::Game& g) { return g.SaveLoadManager->Save_configure(); }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
