#include <gtest/gtest.h>

#include <string>

#include "shutdown_status.h"

namespace tvdesk {
namespace {

TEST(ShutdownFieldValid, DigitsWithinTheFieldsRange)
{
    const struct {
        ShutdownField field;
        const char *text;
        bool valid;
    } kCases[] = {
        {ShutdownField::Hour, "0", true},    {ShutdownField::Hour, "23", true},   {ShutdownField::Hour, "07", true},
        {ShutdownField::Hour, "24", false},  {ShutdownField::Hour, "", false},    {ShutdownField::Hour, " 5", false},
        {ShutdownField::Hour, "-1", false},  {ShutdownField::Hour, "1a", false},  {ShutdownField::Minute, "59", true},
        {ShutdownField::Minute, "60", false}, {ShutdownField::Second, "00", true}, {ShutdownField::Second, "99999", false},
        {ShutdownField::Second, "99999999999999999999", false}, {ShutdownField::Second, "\xef\xbc\x95", false},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(ShutdownFieldValid(c.field, c.text), c.valid) << static_cast<int>(c.field) << " " << c.text;
}

// The status follows the watch: settling, armed (with the year only when it
// is not this one), past, or a field that makes no moment.
TEST(ShutdownStatusText, SaysWhatTheWatchHoldsAndWhichFieldIsWrong)
{
    const CivilDateTime start = {2026, 12, 14, 22, 0, 0};
    const struct {
        ShutdownFields fields;
        const char *settling;  // before the fields have stood for a while
        const char *settled;
    } kCases[] = {
        {{2026, 12, 14, "23", "30", "0"}, "未定时", "已定时 12月14日 23:30:00 关机"},
        {{2027, 1, 1, "0", "5", "7"}, "未定时", "已定时 2027年1月1日 00:05:07 关机"},
        {{2026, 12, 14, "21", "59", "59"}, "未定时", "时刻已过，未定时"},
        {{2026, 12, 14, "24", "60", "0"}, "“时”须为 0–23 的数字，未定时", "“时”须为 0–23 的数字，未定时"},
        {{2026, 12, 14, "23", "60", "x"}, "“分”须为 0–59 的数字，未定时", "“分”须为 0–59 的数字，未定时"},
        {{2026, 12, 14, "23", "0", ""}, "“秒”须为 0–59 的数字，未定时", "“秒”须为 0–59 的数字，未定时"},
    };
    for (const auto &c : kCases) {
        ShutdownWatch watch = StartShutdownWatch({2026, 12, 14, "21", "57", "0"}, start);
        // The values written at start are not the user's: nothing has passed.
        EXPECT_EQ(ShutdownStatusText(watch, watch.fields, AddSeconds(start, 60)), "未定时");
        EXPECT_FALSE(ShutdownDue(watch, start, c.fields));
        EXPECT_EQ(ShutdownStatusText(watch, c.fields, start), c.settling) << c.settled;
        const CivilDateTime settled = AddSeconds(start, kShutdownSettleSeconds);
        EXPECT_FALSE(ShutdownDue(watch, settled, c.fields));
        EXPECT_EQ(ShutdownStatusText(watch, c.fields, settled), c.settled);
    }
}

// From the moment on the line says what the warning does, then what holds
// after it: cancelled until a field changes, or past once it went unheeded.
TEST(ShutdownDue, OnceAtTheMomentAndTheLineFollowsTheWarning)
{
    const CivilDateTime start = {2026, 12, 14, 23, 29, 0};
    const ShutdownFields fields = {2026, 12, 14, "23", "30", "0"};
    const struct {
        const char *what;
        bool cancelled;
        const char *after;
    } kEnds[] = {
        {"cancelled", true, "已取消，未定时"},
        {"no warning shown", false, "时刻已过，未定时"},
    };
    for (const auto &end : kEnds) {
        SCOPED_TRACE(end.what);
        ShutdownWatch watch = StartShutdownWatch({2026, 12, 14, "23", "26", "0"}, start);
        int due = 0;
        for (long long s = 0; s <= 60; ++s)
            due += ShutdownDue(watch, AddSeconds(start, s), fields) ? 1 : 0;
        EXPECT_EQ(due, 1);
        // A field changed while the warning shows does not contradict it.
        const ShutdownFields changed = {2026, 12, 14, "23", "45", ""};
        for (long long s = 61; s < 120; ++s)
            EXPECT_FALSE(ShutdownDue(watch, AddSeconds(start, s), changed));
        EXPECT_EQ(ShutdownStatusText(watch, changed, AddSeconds(start, 120)), "12月14日 23:30:00 即将关机");
        EndShutdownWarning(watch, end.cancelled);
        for (long long s = 120; s < 180; ++s)
            EXPECT_FALSE(ShutdownDue(watch, AddSeconds(start, s), fields));
        EXPECT_EQ(ShutdownStatusText(watch, fields, AddSeconds(start, 180)), end.after);
        EXPECT_FALSE(ShutdownDue(watch, AddSeconds(start, 181), {2026, 12, 14, "23", "40", "0"}));
        EXPECT_EQ(ShutdownStatusText(watch, {2026, 12, 14, "23", "40", "0"}, AddSeconds(start, 181)), "未定时");
    }
}

}  // namespace
}  // namespace tvdesk
