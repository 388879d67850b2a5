#include "shutdown_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tvdesk {
namespace {

// The six numbers of the composed text and the mark after each.
const char *const kMarks[6] = {"年", "月", "日", "时", "分", "秒"};

struct FieldRange {
    int lowest;
    int highest;
};

// Year range of the date-time value; the day is checked against its month.
const FieldRange kRanges[6] = {{100, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};

// Reads one or more ASCII digits at `pos`, then `mark`. Values past the field
// ranges saturate instead of overflowing; the range check rejects them.
bool ReadNumber(const std::string &text, std::size_t &pos, const char *mark, int &value)
{
    const std::size_t start = pos;
    long long number = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (number < 100000)
            number = number * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return false;
    const std::string markText = mark;
    if (text.compare(pos, markText.size(), markText) != 0)
        return false;
    pos += markText.size();
    value = static_cast<int>(number);
    return true;
}

bool SameFields(const ShutdownFields &a, const ShutdownFields &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// Whole seconds from one date-time value to another.
long long SecondsFrom(double from, double to)
{
    return std::llround((to - from) * 86400.0);
}

}  // namespace

std::string ComposeShutdownText(const ShutdownFields &fields)
{
    return std::to_string(fields.year) + "年" + std::to_string(fields.month) + "月" +
           std::to_string(fields.day) + "日" + fields.hour + "时" + fields.minute + "分" +
           fields.second + "秒";
}

double ShutdownTextToDateTime(const std::string &text)
{
    int values[6] = {};
    std::size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        if (!ReadNumber(text, pos, kMarks[i], values[i]) || values[i] < kRanges[i].lowest ||
            values[i] > kRanges[i].highest)
            return kLowestDateTime;
    }
    if (pos != text.size() || values[2] > DaysInMonth(values[0], values[1]))
        return kLowestDateTime;
    return ToDateTimeValue({values[0], values[1], values[2], values[3], values[4], values[5]});
}

ShutdownWatch StartShutdownWatch(const ShutdownFields &startFields, const CivilDateTime &start)
{
    return ShutdownWatch{startFields, ClampDateTime(ToDateTimeValue(start)), ShutdownStage::Untouched,
                         kLowestDateTime};
}

bool ShutdownDue(ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields)
{
    const double current = ClampDateTime(ToDateTimeValue(now));
    // While the warning counts down the fields say nothing new: what happens
    // is the warning's; a field changed meanwhile counts once it has gone.
    if (watch.stage == ShutdownStage::Warning)
        return false;
    if (!SameFields(watch.fields, fields)) {
        watch.fields = fields;
        watch.steadySince = current;
        watch.stage = ShutdownStage::Settling;
    }
    if (watch.stage == ShutdownStage::Settling) {
        // A clock set back restarts the wait rather than stretching it.
        watch.steadySince = std::min(watch.steadySince, current);
        if (SecondsFrom(watch.steadySince, current) < kShutdownSettleSeconds)
            return false;
        watch.moment = ClampDateTime(ShutdownTextToDateTime(ComposeShutdownText(fields)));
        watch.stage = SecondsFrom(current, watch.moment) > 0 ? ShutdownStage::Armed : ShutdownStage::Idle;
        return false;
    }
    if (watch.stage != ShutdownStage::Armed || SecondsFrom(watch.moment, current) < 0)
        return false;
    const bool due = SecondsFrom(watch.moment, current) <= kShutdownLateSeconds;
    watch.stage = due ? ShutdownStage::Warning : ShutdownStage::Idle;
    return due;
}

void EndShutdownWarning(ShutdownWatch &watch, bool cancelled)
{
    if (watch.stage == ShutdownStage::Warning)
        watch.stage = cancelled ? ShutdownStage::Cancelled : ShutdownStage::Idle;
}

bool RunShutdownCheck(ShutdownWatch &watch, const CivilDateTime &now, const ShutdownFields &fields,
                      PowerControl &power)
{
    if (!ShutdownDue(watch, now, fields))
        return false;
    // No warning here: the moment acts at once.
    EndShutdownWarning(watch, false);
    power.PowerOff();
    return true;
}

}  // namespace tvdesk
