// Fuzzes the reader of "fctry.frm".
#include "SaveFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orvik::fuzzing::run_save_file("fctry.frm", data, size);
}
