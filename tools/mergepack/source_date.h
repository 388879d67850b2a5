// The fixed time of a reproducible build: SOURCE_DATE_EPOCH, seconds since
// 1970-01-01 UTC, as the reproducible-builds convention names it.
#pragma once

#include <optional>
#include <string>

#include "record_time.h"

// The latest time accepted: 9999-12-31 23:59:59 UTC.
constexpr long long kLastSourceDate = 253402300799;

// `value` is the variable's text, nullptr when it is unset. Unset or empty:
// no fixed time (`time` left empty). Anything but decimal digits up to
// kLastSourceDate is an error: a build must not fall back to the clock.
bool ReadSourceDate(const char *value, std::optional<plugsetup::RecordTime> &time, std::string &error);
