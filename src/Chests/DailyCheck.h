#pragma once
#include <optional>

#include "engine/Platform.h"

// The daily chest's calendar: a new day is a later calendar date than the last one the
// check saw, by year, month and day together. A clock set back never gives a day again.
namespace orvik::Chests {

struct DailyCheck {
    bool new_day = false;
    // What "dt.frm" keeps for the next check; nothing when no date is known at all.
    std::optional<engine::Date> to_store;
};

// Whether `a` falls on an earlier calendar day than `b` (the time of day does not count).
bool earlier_day(const engine::Date& a, const engine::Date& b);

DailyCheck daily_check(const std::optional<engine::Date>& today, const std::optional<engine::Date>& last);

}  // namespace orvik::Chests
