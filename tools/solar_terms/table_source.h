// The text of viewer/core/solar_term_table.cpp, made from the moments of
// every term of the table's years.
#pragma once

#include <string>
#include <vector>

#include "solar_ephemeris.h"

namespace tvdesk::ephemeris {

// Terms this close to midnight UTC+8 are listed in the table's comment.
inline constexpr double kListedNearMidnightSeconds = 300.0;

// Every term of kSolarTermFirstYear..kSolarTermLastYear, in order.
std::vector<TermMoment> EveryTermMoment();

// The table's source text, or an empty string and `error` when a term lies
// outside its month or more than three days after its base day.
std::string SolarTermTableSource(const std::vector<TermMoment> &moments, std::string &error);

// "1917-04-21 00:17:31 谷雨".
std::string MomentLine(const TermMoment &moment);

}  // namespace tvdesk::ephemeris
