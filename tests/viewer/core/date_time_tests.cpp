#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "date_time.h"

namespace tvdesk {
namespace {

bool SameMoment(const CivilDateTime &a, const CivilDateTime &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

struct KnownValue {
    CivilDateTime civil;
    double value;
};

TEST(DateTimeValue, KnownMomentsConvertBothWays)
{
    const KnownValue cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{2008, 8, 8, 18, 0, 0}, 39668.75},
        {{2000, 2, 29, 12, 0, 0}, 36585.5},
        // Before the epoch the time of day is a negative fraction.
        {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{100, 1, 1, 0, 0, 0}, kLowestDateTime},
        {{9999, 12, 31, 0, 0, 0}, kHighestDateTime},
    };
    for (const KnownValue &c : cases) {
        EXPECT_DOUBLE_EQ(ToDateTimeValue(c.civil), c.value) << c.value;
        EXPECT_TRUE(SameMoment(FromDateTimeValue(c.value), c.civil)) << c.value;
    }
}

TEST(DateTimeValue, EverySecondNearTheRangeEndsRoundTrips)
{
    // The first and the last day of the range hold only their midnight.
    const CivilDateTime starts[] = {{100, 1, 2, 0, 0, 0}, {9999, 12, 30, 0, 0, 0},
                                    {1899, 12, 29, 0, 0, 0}};
    for (const CivilDateTime &start : starts) {
        for (long long s = 0; s < 86400; s += 7) {
            const CivilDateTime civil = AddSeconds(start, s);
            EXPECT_TRUE(SameMoment(FromDateTimeValue(ToDateTimeValue(civil)), civil))
                << civil.year << " " << s;
        }
    }
}

TEST(DateTimeValue, ConversionRoundsToTheWholeSecond)
{
    const CivilDateTime noon = FromDateTimeValue(0.5 + 0.4 / 86400);
    EXPECT_TRUE(SameMoment(noon, {1899, 12, 30, 12, 0, 0}));
    const CivilDateTime nextDay = FromDateTimeValue(1.0 - 0.2 / 86400);
    EXPECT_TRUE(SameMoment(nextDay, {1899, 12, 31, 0, 0, 0}));
}

TEST(DateTimeValue, ClampKeepsTheRangeAndTurnsNaNIntoTheLowest)
{
    EXPECT_EQ(ClampDateTime(std::numeric_limits<double>::quiet_NaN()), kLowestDateTime);
    EXPECT_EQ(ClampDateTime(-657434.5), kLowestDateTime);
    EXPECT_EQ(ClampDateTime(-std::numeric_limits<double>::infinity()), kLowestDateTime);
    EXPECT_EQ(ClampDateTime(2958465.25), kHighestDateTime);
    EXPECT_EQ(ClampDateTime(1e300), kHighestDateTime);
    EXPECT_EQ(ClampDateTime(39668.75), 39668.75);
    EXPECT_EQ(ClampDateTime(kLowestDateTime), kLowestDateTime);
    EXPECT_EQ(ClampDateTime(kHighestDateTime), kHighestDateTime);

    EXPECT_EQ(ClampDateTime(ToDateTimeValue({100, 1, 1, 6, 0, 0})), kLowestDateTime);
    EXPECT_EQ(ClampDateTime(ToDateTimeValue({9999, 12, 31, 12, 0, 0})), kHighestDateTime);
    EXPECT_EQ(ClampDateTime(ToDateTimeValue({20000, 1, 1, 0, 0, 0})), kHighestDateTime);

    EXPECT_TRUE(SameMoment(FromDateTimeValue(std::numeric_limits<double>::quiet_NaN()),
                           {100, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(SameMoment(FromDateTimeValue(1e12), {9999, 12, 31, 0, 0, 0}));
}

TEST(DateTimeValue, WeekdayNumberStartsOnSunday)
{
    struct Case {
        CivilDateTime civil;
        int weekday;
    };
    const Case cases[] = {
        {{2023, 1, 1, 0, 0, 0}, 1},  {{2008, 8, 8, 20, 0, 0}, 6}, {{1899, 12, 30, 0, 0, 0}, 7},
        {{1899, 12, 24, 0, 0, 0}, 1}, {{100, 1, 1, 0, 0, 0}, 6},   {{9999, 12, 31, 0, 0, 0}, 6},
        {{2024, 2, 29, 0, 0, 0}, 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WeekdayNumber(c.civil), c.weekday) << c.civil.year << "-" << c.civil.month;
}

TEST(DateTimeValue, AddSecondsCrossesDaysMonthsAndYears)
{
    EXPECT_TRUE(SameMoment(AddSeconds({2008, 12, 31, 23, 59, 59}, 1), {2009, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(SameMoment(AddSeconds({2008, 3, 1, 0, 0, 0}, -1), {2008, 2, 29, 23, 59, 59}));
    EXPECT_TRUE(SameMoment(AddSeconds({2023, 3, 1, 0, 1, 0}, -180), {2023, 2, 28, 23, 58, 0}));
    EXPECT_TRUE(SameMoment(AddSeconds({2008, 8, 8, 20, 0, 0}, 86400), {2008, 8, 9, 20, 0, 0}));
}

TEST(DateTimeValue, DaysInMonthFollowsTheGregorianLeapRule)
{
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DaysInMonth(2023, 0), 0);
}

}  // namespace
}  // namespace tvdesk
