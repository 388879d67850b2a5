// Conversions between the container's FILETIME stamps and Unix times, and
// their text form for listings.
#pragma once

#include <cstdint>
#include <string>

#include "merge_data_file.h"

struct UnixTime {
    int64_t seconds;
    uint32_t nanoseconds;
};

// The three stamps a record carries.
struct FileTimes {
    plugsetup::RecordTime creation;
    plugsetup::RecordTime lastAccess;
    plugsetup::RecordTime lastWrite;
};

// Times before 1601 become 0; precision below 100 ns is dropped.
plugsetup::RecordTime RecordTimeFromUnix(UnixTime time);
UnixTime UnixFromRecordTime(plugsetup::RecordTime time);

// "2009-12-16 09:09:02 UTC", with ".fffffff" before " UTC" when the stamp has
// a fraction of a second.
std::string FormatRecordTime(plugsetup::RecordTime time);
