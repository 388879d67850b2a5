/*
 * Reads decimal text digit by digit into a record time. The result is cleared first and set only
 * once the whole text is accepted, so no earlier value survives an error.
 */
#include "source_date.h"

#include "printable_name.h"

using namespace plugsetup;

bool ReadSourceDate(const char *value, std::optional<RecordTime> &time, std::string &error)
{
    time.reset();
    if (value == nullptr || value[0] == '\0')
        return true;
    long long seconds = 0;
    // Signs, spaces and decimal points are refused too; leading zeros pass.
    for (const char *digit = value; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9') {
            error = "SOURCE_DATE_EPOCH " + QuotedName(value) + " is not a number of seconds since 1970.";
            return false;
        }
        // Past the limit the value is refused whatever follows; stop growing.
        if (seconds <= kLastSourceDate)
            seconds = seconds * 10 + (*digit - '0');
    }
    // The loop stops multiplying past the limit, so seconds stays below 2534023008000 and cannot
    // overflow.
    if (seconds > kLastSourceDate) {
        error = "SOURCE_DATE_EPOCH " + QuotedName(value) + " lies past 9999-12-31 23:59:59 UTC.";
        return false;
    }
    time = RecordTimeFromUnix({seconds, 0});
    return true;
}
