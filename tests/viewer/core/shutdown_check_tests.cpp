#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "shutdown_check.h"

namespace tvdesk {
namespace {

class CountingPower : public PowerControl {
public:
    void PowerOff() override { ++calls; }
    int calls = 0;
};

ShutdownFields FieldsAt(const CivilDateTime &when)
{
    return {when.year,
            when.month,
            when.day,
            std::to_string(when.hour),
            std::to_string(when.minute),
            std::to_string(when.second)};
}

TEST(ShutdownText, ComposesDateNumbersAndFieldTextsAsTheyStand)
{
    EXPECT_EQ(ComposeShutdownText({2008, 8, 8, "20", "0", "0"}), "2008年8月8日20时0分0秒");
    EXPECT_EQ(ComposeShutdownText({2023, 1, 5, " 05", "x", ""}), "2023年1月5日 05时x分秒");
}

TEST(ShutdownText, AcceptsOneOrMoreDigitsPerNumber)
{
    const double expected = ToDateTimeValue({2008, 8, 8, 5, 5, 5});
    EXPECT_EQ(ShutdownTextToDateTime("2008年8月8日5时5分5秒"), expected);
    EXPECT_EQ(ShutdownTextToDateTime("2008年08月08日05时05分05秒"), expected);
    EXPECT_EQ(ShutdownTextToDateTime("2008年8月8日0005时000005分5秒"), expected);
    EXPECT_EQ(ShutdownTextToDateTime("2024年2月29日23时59分59秒"),
              ToDateTimeValue({2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(ShutdownTextToDateTime("100年1月1日0时0分0秒"), kLowestDateTime);
    EXPECT_EQ(ShutdownTextToDateTime("9999年12月31日0时0分0秒"), kHighestDateTime);
}

TEST(ShutdownText, RejectsMalformedAndOutOfRangeTexts)
{
    const char *const rejected[] = {
        "",
        "2008年8月8日20时0分",
        "2008年8月8日时0分0秒",
        "2008年8月8日 20时0分0秒",
        "2008年8月8日20 时0分0秒",
        "2008年8月8日2O时0分0秒",
        "2008年8月8日abc时0分0秒",
        "2008年8月8日+5时0分0秒",
        "2008年8月8日-5时0分0秒",
        "2008年8月8日２０时0分0秒",
        "2008年8月8日24时0分0秒",
        "2008年8月8日20时60分0秒",
        "2008年8月8日20时0分60秒",
        "2008年2月30日20时0分0秒",
        "2023年2月29日20时0分0秒",
        "2008年13月8日20时0分0秒",
        "2008年0月8日20时0分0秒",
        "2008年8月0日20时0分0秒",
        "99年8月8日20时0分0秒",
        "10000年8月8日20时0分0秒",
        "2008年8月8日99999999999999999999时0分0秒",
        "2008年8月8日20时0分0秒 ",
        "2008年8月8日20时0分0秒0",
        "2008-08-08 20:00:00",
    };
    for (const char *text : rejected)
        EXPECT_EQ(ShutdownTextToDateTime(text), kLowestDateTime) << text;
}

// A clock the test sets: the program starts at `start`, then every tick
// reads the clock once. Each run of ticks starts at its own moment, so a run
// can jump ahead (missed ticks, a machine that slept) or back (daylight
// saving's end, time synchronisation). A run may find the fields changed: the
// user entered a moment just before its first tick.
struct TickRun {
    CivilDateTime from;
    long long ticks;                 // one second apart
    ShutdownFields entered = {};     // year 0: the fields as they stood
};

// The power-offs of a program started at `start`, whose row holds the start
// values (three minutes back) until a run brings other fields; `fields` are
// the fields of runs that bring none.
int PowerOffsDuring(const CivilDateTime &start, const ShutdownFields &fields, std::initializer_list<TickRun> runs)
{
    CountingPower power;
    ShutdownWatch watch = StartShutdownWatch(FieldsAt(AddSeconds(start, -180)), start);
    ShutdownFields standing = fields;
    for (const TickRun &run : runs) {
        if (run.entered.year != 0)
            standing = run.entered;
        for (long long s = 0; s < run.ticks; ++s)
            RunShutdownCheck(watch, AddSeconds(run.from, s), standing, power);
    }
    return power.calls;
}

TEST(ShutdownCheck, LeadingZeroAndNoneGiveTheSameMoment)
{
    const CivilDateTime start{2023, 6, 1, 5, 0, 0};
    EXPECT_EQ(PowerOffsDuring(start, {2023, 6, 1, "05", "05", "05"}, {{start, 600}}), 1);
    EXPECT_EQ(PowerOffsDuring(start, {2023, 6, 1, "5", "5", "5"}, {{start, 600}}), 1);
}

TEST(ShutdownCheck, StartFieldsThreeMinutesAgoNeverFire)
{
    const CivilDateTime start{2023, 12, 31, 23, 59, 30};
    EXPECT_EQ(PowerOffsDuring(start, FieldsAt(AddSeconds(start, -180)), {{start, 2 * 86400}}), 0);
}

// The start values lie three minutes before the start. When local time
// passes them again, the user never asked for anything.
TEST(ShutdownCheck, StartFieldsNeverFireWhenTheClockGoesBack)
{
    const struct {
        const char *what;
        CivilDateTime start;
        std::initializer_list<TickRun> runs;
    } kCases[] = {
        // Started at 01:30 on the night daylight saving ends: at 02:00 the
        // clock shows 01:00 again and passes 01:27 a second time.
        {"daylight saving ends",
         {2023, 10, 29, 1, 30, 0},
         {{{2023, 10, 29, 1, 30, 0}, 30 * 60}, {{2023, 10, 29, 1, 0, 0}, 90 * 60}}},
        // A clock five minutes fast, set right by time synchronisation ten
        // seconds after the start.
        {"time synchronisation",
         {2023, 6, 1, 10, 0, 0},
         {{{2023, 6, 1, 10, 0, 0}, 10}, {{2023, 6, 1, 9, 55, 10}, 600}}},
        // Set back a whole hour at once, a few minutes after the start.
        {"clock back an hour",
         {2024, 1, 1, 0, 1, 0},
         {{{2024, 1, 1, 0, 1, 0}, 300}, {{2023, 12, 31, 23, 6, 0}, 2 * 3600}}},
    };
    for (const auto &c : kCases) {
        const ShutdownFields fields = FieldsAt(AddSeconds(c.start, -180));
        EXPECT_EQ(PowerOffsDuring(c.start, fields, c.runs), 0) << c.what;
    }
}

TEST(ShutdownCheck, FiresOnceAtTheTickOfItsSecond)
{
    const CivilDateTime start{2008, 8, 8, 19, 59, 0};
    const ShutdownFields fields{2008, 8, 8, "20", "0", "0"};
    CountingPower power;
    ShutdownWatch watch = StartShutdownWatch(FieldsAt(AddSeconds(start, -190)), AddSeconds(start, -10));
    for (long long s = -5; s < 300; ++s) {
        const CivilDateTime now = AddSeconds(start, s);
        const bool fired = RunShutdownCheck(watch, now, fields, power);
        EXPECT_EQ(fired, s == 60) << s;
    }
    EXPECT_EQ(power.calls, 1);
    EXPECT_EQ(fields.hour, "20");
}

// The user-interface thread may be busy past a second, or the clock jump
// over the moment: it fires at the first tick after it, up to ten minutes
// late. A machine that slept through it for longer stays on.
TEST(ShutdownCheck, AMomentBetweenTwoTicksFiresAtTheLaterTickUpToTenMinutesLate)
{
    const CivilDateTime start{2008, 8, 8, 19, 0, 0};
    const ShutdownFields fields{2008, 8, 8, "20", "0", "0"};
    const struct {
        const char *what;
        std::initializer_list<TickRun> runs;
        int powerOffs;
    } kCases[] = {
        {"two-second gap", {{{2008, 8, 8, 19, 0, 0}, 3600}, {{2008, 8, 8, 20, 0, 1}, 600}}, 1},
        {"nine minutes late", {{{2008, 8, 8, 19, 0, 0}, 3600}, {{2008, 8, 8, 20, 9, 0}, 600}}, 1},
        {"ten minutes late", {{{2008, 8, 8, 19, 0, 0}, 3600}, {{2008, 8, 8, 20, 10, 0}, 600}}, 1},
        {"a second more", {{{2008, 8, 8, 19, 0, 0}, 3600}, {{2008, 8, 8, 20, 10, 1}, 600}}, 0},
        {"an hour asleep", {{{2008, 8, 8, 19, 0, 0}, 1800}, {{2008, 8, 8, 21, 0, 0}, 600}}, 0},
        {"the next morning", {{{2008, 8, 8, 19, 0, 0}, 60}, {{2008, 8, 9, 7, 0, 0}, 60}}, 0},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(PowerOffsDuring(start, fields, c.runs), c.powerOffs) << c.what;

    // The later tick itself is the one that switches off.
    CountingPower power;
    ShutdownWatch watch = StartShutdownWatch(FieldsAt(AddSeconds(start, -180)), start);
    for (long long s = 0; s < 10; ++s)
        EXPECT_FALSE(RunShutdownCheck(watch, AddSeconds(start, s), fields, power));
    EXPECT_FALSE(RunShutdownCheck(watch, {2008, 8, 8, 19, 59, 59}, fields, power));
    EXPECT_TRUE(RunShutdownCheck(watch, {2008, 8, 8, 20, 0, 1}, fields, power));
    EXPECT_EQ(power.calls, 1);
}

// The rule as the user meets it: only a moment whose fields stood unchanged
// for three seconds while it lay ahead fires, once, when it comes.
TEST(ShutdownCheck, OnlyAMomentFinishedWhileAheadFiresWhenItComes)
{
    const CivilDateTime noon{2023, 6, 1, 12, 0, 0};
    const struct {
        const char *what;
        std::initializer_list<TickRun> runs;
        int powerOffs;
    } kCases[] = {
        {"the start values", {{noon, 3600}}, 0},
        {"entered, then reached", {{noon, 10}, {{2023, 6, 1, 12, 0, 10}, 600, {2023, 6, 1, "12", "5", "0"}}}, 1},
        {"reached, then the clock set back over it",
         {{noon, 10},
          {{2023, 6, 1, 12, 0, 10}, 600, {2023, 6, 1, "12", "5", "0"}},
          {{2023, 6, 1, 11, 0, 0}, 2 * 3600}},
         1},
        {"the clock set back before it came",
         {{noon, 10}, {{2023, 6, 1, 12, 0, 10}, 30, {2023, 6, 1, "12", "5", "0"}}, {{2023, 6, 1, 11, 59, 0}, 900}},
         1},
        // Typed at 12:00:39 with second 40 already there: the tick at
        // 12:00:40 sees minute "0" before the "5" of "05" follows.
        {"a half-typed minute",
         {{noon, 40},
          {{2023, 6, 1, 12, 0, 40}, 1, {2023, 6, 1, "12", "0", "40"}},
          {{2023, 6, 1, 12, 0, 41}, 600, {2023, 6, 1, "12", "05", "40"}}},
         1},
        {"changed again before it settled",
         {{noon, 10},
          {{2023, 6, 1, 12, 0, 10}, 2, {2023, 6, 1, "12", "0", "30"}},
          {{2023, 6, 1, 12, 0, 12}, 600, {2023, 6, 1, "12", "3", "0"}}},
         1},
        {"entered too close to settle in time",
         {{noon, 10}, {{2023, 6, 1, 12, 0, 10}, 600, {2023, 6, 1, "12", "0", "12"}}},
         0},
        {"entered while already past, then the clock set back over it",
         {{noon, 600}, {{2023, 6, 1, 12, 10, 0}, 600, {2023, 6, 1, "12", "5", "0"}}, {{2023, 6, 1, 11, 30, 0}, 3600}},
         0},
        // Daylight saving ends at 03:00, which becomes 02:00: 02:30 entered
        // at 02:10 lies ahead and fires.
        {"entered after the clock went back",
         {{{2023, 10, 29, 2, 50, 0}, 600},
          {{2023, 10, 29, 2, 0, 0}, 600},
          {{2023, 10, 29, 2, 10, 0}, 1800, {2023, 10, 29, "2", "30", "0"}}},
         1},
        // A clock days fast set right: a moment entered afterwards fires.
        {"entered after a fast clock was set right",
         {{{2023, 6, 4, 12, 0, 0}, 60},
          {noon, 60},
          {{2023, 6, 1, 12, 1, 0}, 600, {2023, 6, 1, "12", "5", "0"}}},
         1},
        {"entered, then slept through for hours",
         {{noon, 10},
          {{2023, 6, 1, 12, 0, 10}, 60, {2023, 6, 1, "20", "0", "0"}},
          {{2023, 6, 2, 7, 0, 0}, 3600}},
         0},
    };
    for (const auto &c : kCases) {
        const ShutdownFields startFields = FieldsAt(AddSeconds(c.runs.begin()->from, -180));
        EXPECT_EQ(PowerOffsDuring(c.runs.begin()->from, startFields, c.runs), c.powerOffs) << c.what;
    }
}

TEST(ShutdownCheck, DateBoxSetToTomorrowWaitsForTomorrow)
{
    const CivilDateTime now{2023, 12, 31, 22, 15, 0};
    const CivilDateTime tomorrow = AddSeconds(now, 86400);
    ShutdownFields fields = FieldsAt(now);
    fields.year = tomorrow.year;
    fields.month = tomorrow.month;
    fields.day = tomorrow.day;

    EXPECT_EQ(PowerOffsDuring(now, fields, {{now, 3600}}), 0);
    EXPECT_EQ(PowerOffsDuring(now, fields, {{now, 3600}, {AddSeconds(tomorrow, -60), 120}}), 1);
}

TEST(ShutdownCheck, FieldsWithLettersNeverMatch)
{
    const CivilDateTime start{2023, 6, 1, 0, 0, 0};
    const ShutdownFields withLetters[] = {
        {2023, 6, 1, "1x", "0", "0"},
        {2023, 6, 1, "", "0", "0"},
        {2023, 6, 1, "1", "3O", "0"},
    };
    for (const ShutdownFields &fields : withLetters)
        EXPECT_EQ(PowerOffsDuring(start, fields, {{start, 86400}}), 0) << fields.hour;
}

}  // namespace
}  // namespace tvdesk
