// Fuzzes the reader of "dt.frm" on its own, with a round trip through its writer: the date it
// read is the one stored again.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{"dt.frm",
                                               [](orvik::Game& g) { g.SaveLoadManager->Load_date(); },
                                               [](orvik::Game& g) {
                                                   g.Global->date_kept = g.Global->loaded_date;
                                                   return g.SaveLoadManager->Save_date();
                                               }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
