#pragma once
#include <string>

namespace orvik {

// The game's data folder of this build (the source tree's data/).
std::string built_in_data_dir();

}  // namespace orvik
