// The system's local time, as the running program reads it.
#pragma once

#include "local_clock.h"

namespace tvdesk {

class SystemLocalClock final : public LocalClock {
public:
    CivilDateTime Now() override;
};

}  // namespace tvdesk
