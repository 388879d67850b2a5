// The rows of the holiday notices' days (see official_day_table.cpp).
// Internal to official_days.cpp.
#pragma once

#include <cstddef>

#include "official_days.h"

namespace tvdesk {

struct OfficialDayRow {
    int date;  // YYYYMMDD
    OfficialDayKind kind;
    const char *holiday;
};

// One row per day, in ascending date order, no date twice.
extern const OfficialDayRow kOfficialDayRows[];
extern const std::size_t kOfficialDayRowCount;

}  // namespace tvdesk
