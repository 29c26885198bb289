// Fuzzes the reader of "psv.frm" on its own: the plot records, then each zone taking its own,
// with a round trip through the writer.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{"psv.frm",
                                               [](orvik::Game& g) {
                                                   g.Global->load_plots();
                                                   g.Global->send_plot_data_to_managers();
                                               },
                                               [](orvik::Game& g) { return g.SaveLoadManager->Save_Data(); }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
