// Fuzzes the reader of "cfg.frm".
#include "SaveFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orvik::fuzzing::run_save_file("cfg.frm", data, size);
}
