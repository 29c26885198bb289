#include "Chests/DailyCheck.h"

#include <tuple>

namespace orvik::Chests {

bool earlier_day(const engine::Date& a, const engine::Date& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

DailyCheck daily_check(const std::optional<engine::Date>& today, const std::optional<engine::Date>& last) {
    if (!today) return {false, last};
    if (!last) return {false, today};
    // Set back, the clock keeps the later date, so turning it forward again gives nothing twice.
    if (earlier_day(*today, *last)) return {false, last};
    return {earlier_day(*last, *today), today};
}

}  // namespace orvik::Chests
