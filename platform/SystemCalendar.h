#pragma once
#include "engine/Platform.h"

namespace platform {

// The local date and time of the machine.
class SystemCalendar : public engine::Calendar {
public:
    engine::Date today() const override;
};

}  // namespace platform
