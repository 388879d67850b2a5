// The days of the solar terms, packed; generated at development time (see
// solar_term_table.cpp). Internal to solar_terms.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "solar_terms.h"

namespace tvdesk {

// Each term's earliest day of the month over the table's years.
extern const unsigned char kSolarTermBaseDay[kSolarTermCount];
// One row per year from kSolarTermFirstYear: term i's day less its base day
// in bits 2i and 2i+1.
extern const std::uint64_t kSolarTermDayOffsets[];
extern const std::size_t kSolarTermYearCount;

}  // namespace tvdesk
