#include <gtest/gtest.h>

#include <string>

#include "date_time.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

struct TermDay {
    int year, month, day;
    const char *name;
};

// Dates as published calendars print them.
const TermDay kPublished[] = {
    {2008, 2, 4, "立春"},
    {2008, 8, 7, "立秋"},
    {2000, 3, 20, "春分"},
    {2024, 3, 20, "春分"},
    {2024, 12, 21, "冬至"},
    // Within minutes of midnight Beijing time, on the side published calendars
    // print: 谷雨 1917 at 00:17, 大暑 1922 at 00:19, 处暑 1987 at 00:09,
    // 冬至 2021 at 23:59.
    {1917, 4, 21, "谷雨"},
    {1922, 7, 24, "大暑"},
    {1987, 8, 24, "处暑"},
    {2021, 12, 21, "冬至"},
};

TEST(SolarTerms, PublishedDates)
{
    for (const TermDay &t : kPublished) {
        const int index = SolarTermOn(t.year, t.month, t.day);
        EXPECT_STREQ(t.name, SolarTermName(index)) << t.year << "-" << t.month << "-" << t.day;
        const SolarTermDay day = SolarTermDate(t.year, index);
        EXPECT_TRUE(day.valid && day.month == t.month && day.day == t.day) << t.name << " " << t.year;
    }
    // The days on either side carry no term.
    EXPECT_EQ(-1, SolarTermOn(2008, 2, 3));
    EXPECT_EQ(-1, SolarTermOn(2008, 2, 5));
    EXPECT_EQ(-1, SolarTermOn(2021, 12, 22));
}

TEST(SolarTerms, NamesFollowTheSunsLongitude)
{
    const struct {
        int index;
        const char *name;
        int longitude;
    } kCases[] = {
        {0, "小寒", 285}, {2, "立春", 315}, {5, "春分", 0},   {11, "夏至", 90},
        {17, "秋分", 180}, {22, "大雪", 255}, {23, "冬至", 270},
    };
    for (const auto &c : kCases) {
        EXPECT_STREQ(c.name, SolarTermName(c.index));
        EXPECT_EQ(c.longitude, SolarTermLongitude(c.index));
    }
    for (int bad : {-1, 24}) {
        EXPECT_STREQ("", SolarTermName(bad));
        EXPECT_EQ(-1, SolarTermLongitude(bad));
        EXPECT_FALSE(SolarTermDate(2008, bad).valid);
    }
}

// Walks every day of 1901-2100: 24 terms a year, two in each month, in
// order, 14 to 16 days apart (the sun takes that long for 15 degrees), and
// each day the lookup by date names agrees with the lookup by term.
TEST(SolarTerms, EveryYearHasItsTermsInOrder)
{
    int terms = 0;
    int previousIndex = 23;
    double previousDay = 0.0;
    const CivilDateTime first{kSolarTermFirstYear, 1, 1, 0, 0, 0};
    const CivilDateTime last{kSolarTermLastYear, 12, 31, 0, 0, 0};
    for (CivilDateTime d = first; ToDateTimeValue(d) <= ToDateTimeValue(last); d = AddSeconds(d, 86400)) {
        const int index = SolarTermOn(d.year, d.month, d.day);
        if (index < 0)
            continue;
        ++terms;
        const std::string where = std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                                  std::to_string(d.day) + " " + SolarTermName(index);
        EXPECT_EQ((previousIndex + 1) % kSolarTermCount, index) << where;
        EXPECT_EQ(index / 2 + 1, d.month) << where;
        if (previousDay != 0.0) {
            const double gap = ToDateTimeValue(d) - previousDay;
            EXPECT_TRUE(gap >= 14.0 && gap <= 16.0) << where << " " << gap;
        }
        const SolarTermDay back = SolarTermDate(d.year, index);
        EXPECT_TRUE(back.valid && back.month == d.month && back.day == d.day) << where;
        previousIndex = index;
        previousDay = ToDateTimeValue(d);
    }
    EXPECT_EQ(4800, terms);
}

TEST(SolarTerms, NothingOutsideTheTable)
{
    EXPECT_FALSE(SolarTermDate(1900, 23).valid);
    EXPECT_FALSE(SolarTermDate(2101, 0).valid);
    EXPECT_TRUE(SolarTermDate(1901, 0).valid);
    EXPECT_TRUE(SolarTermDate(2100, 23).valid);
    EXPECT_EQ(-1, SolarTermOn(1900, 12, 22));
    EXPECT_EQ(-1, SolarTermOn(2101, 1, 5));
    EXPECT_EQ(-1, SolarTermOn(2008, 0, 4));
    EXPECT_EQ(-1, SolarTermOn(2008, 13, 4));
    EXPECT_EQ(-1, SolarTermOn(2008, 2, 0));
}

}  // namespace
}  // namespace tvdesk
