/*
 * Tests the path from the shutdown fields to the power-off call: the fields are joined into one
 * text, the text is parsed to a date value, and that value is compared with the current second.
 * Malformed text yields kLowestDateTime instead of an error. Simulated ticks advance by
 * AddSeconds, so whole days run without waiting, and CountingPower stands in for the real power
 * control.
 */
#include <gtest/gtest.h>

#include <string>

#include "shutdown_check.h"

namespace tvdesk {
namespace {

class CountingPower : public PowerControl {
public:
    void PowerOff() override { ++calls; }
    int calls = 0;
};

// Writes the time parts without leading zeros, so 05 minutes becomes "5"; the parser takes either
// form.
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
    // Composing does no checking: a space, a letter or an empty field goes into the text
    // unchanged, and refusing it is left to the parser.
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
    // The lowest accepted date gives the same value as a rejected text, so the result alone does
    // not tell them apart.
    EXPECT_EQ(ShutdownTextToDateTime("100年1月1日0时0分0秒"), kLowestDateTime);
    EXPECT_EQ(ShutdownTextToDateTime("9999年12月31日0时0分0秒"), kHighestDateTime);
}

TEST(ShutdownText, RejectsMalformedAndOutOfRangeTexts)
{
    // Near misses include a letter O for a zero, full-width digits, signs, spaces, a number of
    // twenty digits, and text after the final unit.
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

TEST(ShutdownCheck, LeadingZeroAndNoneGiveTheSameMoment)
{
    const CivilDateTime now{2023, 6, 1, 5, 5, 5};
    EXPECT_TRUE(ShutdownDue(now, {2023, 6, 1, "05", "05", "05"}));
    EXPECT_TRUE(ShutdownDue(now, {2023, 6, 1, "5", "5", "5"}));
}

TEST(ShutdownCheck, StartFieldsThreeMinutesAgoNeverFire)
{
    // The fields hold 23:56:30 of the same day. Because the date is compared too, that time on the
    // two following days does not match.
    const CivilDateTime start{2023, 12, 31, 23, 59, 30};
    const ShutdownFields fields = FieldsAt(AddSeconds(start, -180));
    for (long long s = 0; s < 2 * 86400; ++s)
        ASSERT_FALSE(ShutdownDue(AddSeconds(start, s), fields)) << s;
}

TEST(ShutdownCheck, FiresOnceAtTheTickOfItsSecond)
{
    const CivilDateTime start{2008, 8, 8, 19, 59, 0};
    const ShutdownFields fields{2008, 8, 8, "20", "0", "0"};
    CountingPower power;
    // Ticks run from 19:58:55; only s = 60 lands on 20:00:00, and later ticks must not fire again.
    for (long long s = -5; s < 300; ++s) {
        const CivilDateTime now = AddSeconds(start, s);
        const bool fired = RunShutdownCheck(now, fields, power);
        EXPECT_EQ(fired, s == 60) << s;
    }
    EXPECT_EQ(power.calls, 1);
    EXPECT_EQ(fields.hour, "20");
}

TEST(ShutdownCheck, DateBoxSetToTomorrowWaitsForTomorrow)
{
    // On New Year's Eve the next day changes year, month and day at once, so all three date fields
    // must count.
    const CivilDateTime now{2023, 12, 31, 22, 15, 0};
    const CivilDateTime tomorrow = AddSeconds(now, 86400);
    ShutdownFields fields = FieldsAt(now);
    fields.year = tomorrow.year;
    fields.month = tomorrow.month;
    fields.day = tomorrow.day;

    EXPECT_FALSE(ShutdownDue(now, fields));
    EXPECT_TRUE(ShutdownDue(tomorrow, fields));
}

TEST(ShutdownCheck, FieldsWithLettersNeverMatch)
{
    const CivilDateTime start{2023, 6, 1, 0, 0, 0};
    const ShutdownFields withLetters[] = {
        {2023, 6, 1, "1x", "0", "0"},
        {2023, 6, 1, "", "0", "0"},
        {2023, 6, 1, "1", "3O", "0"},
    };
    CountingPower power;
    // Every second of the day is tried, so no reading of the letters as some other time can slip
    // through.
    for (const ShutdownFields &fields : withLetters) {
        for (long long s = 0; s < 86400; s += 1)
            RunShutdownCheck(AddSeconds(start, s), fields, power);
    }
    EXPECT_EQ(power.calls, 0);
}

}  // namespace
}  // namespace tvdesk
