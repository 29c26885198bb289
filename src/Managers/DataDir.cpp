#include "Managers/DataDir.h"

namespace orvik {

// The path is given to this one file only, so the rest of the game compiles the same in every
// checkout and build folder.
std::string built_in_data_dir() {
    return ORVIK_DATA_DIR;
}

}  // namespace orvik
