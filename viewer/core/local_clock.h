// The local wall clock, behind an interface so that tests can set the time
// the window's tick and its shutdown check see.
#pragma once

#include "date_time.h"

namespace tvdesk {

class LocalClock {
public:
    // The local date and time to the whole second.
    virtual CivilDateTime Now() = 0;

protected:
    ~LocalClock() = default;
};

}  // namespace tvdesk
