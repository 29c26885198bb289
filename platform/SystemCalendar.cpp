#include "platform/SystemCalendar.h"

#include <ctime>

namespace platform {

engine::Date SystemCalendar::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form: the shared buffer of std::localtime is not safe beside the audio thread.
    if (!localtime_r(&now, &local)) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace platform
