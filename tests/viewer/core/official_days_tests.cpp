#include <gtest/gtest.h>

#include <string>

#include "date_time.h"
#include "lunar_calendar.h"
#include "official_days.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

constexpr OfficialDayKind kRest = OfficialDayKind::Rest;
constexpr OfficialDayKind kWork = OfficialDayKind::Work;
constexpr OfficialDayKind kNone = OfficialDayKind::None;

constexpr int kFirstNoticeYear = 2007;
constexpr int kLastNoticeYear = 2027;

// Days as the notices word them (the sentence quoted beside each case).
TEST(OfficialDayOn, TheDaysTheNoticesName)
{
    const struct {
        int year, month, day;
        OfficialDayKind kind;
        const char *holiday;
    } kCases[] = {
        // 2007: "将2006年12月30日(星期六)、31日(星期日)两个公休日分别调至2007年1月2日、3日，
        // 2006年12月30日(星期六)、31日(星期日)上班".
        {2006, 12, 30, kWork, "元旦"},
        {2006, 12, 31, kWork, "元旦"},
        {2007, 1, 3, kRest, "元旦"},
        {2006, 12, 29, kNone, ""},
        // 2007: "“五一”：5月1日—7日放假" and "4月28日、29日上班".
        {2007, 5, 7, kRest, "劳动节"},
        {2007, 4, 29, kWork, "劳动节"},
        {2007, 5, 8, kNone, ""},
        // 2008: "2007年12月30日—2008年1月1日放假 ... 12月29日（星期六）上班".
        {2007, 12, 29, kWork, "元旦"},
        {2007, 12, 31, kRest, "元旦"},
        // 2009: "国庆节、中秋节：10月1日至8日放假 ... 9月27日（星期日）、10月10日（星期六）上班".
        {2009, 10, 8, kRest, "国庆节、中秋节"},
        {2009, 10, 10, kWork, "国庆节、中秋节"},
        {2009, 10, 9, kNone, ""},
        // 2012: "2011年12月31日（星期六）上班"; "中秋节、国庆节：9月30日至10月7日".
        {2011, 12, 31, kWork, "元旦"},
        {2012, 9, 30, kRest, "中秋节、国庆节"},
        // 2014: "4月5日放假，4月7日（星期一）补休": the Sunday between is not named.
        {2014, 4, 7, kRest, "清明节"},
        {2014, 4, 6, kNone, ""},
        // 2015, by the State Council's notice of 13 May: "9月3日至5日调休放假 ... 9月6日（星期日）上班".
        {2015, 9, 4, kRest, "抗战胜利70周年纪念日"},
        {2015, 9, 6, kWork, "抗战胜利70周年纪念日"},
        // 2019, as changed on 22 March: "5月1日至4日放假调休 ... 4月28日（星期日）、5月5日（星期日）上班".
        {2019, 5, 3, kRest, "劳动节"},
        {2019, 4, 28, kWork, "劳动节"},
        {2019, 5, 5, kWork, "劳动节"},
        // 2020, as extended on 26 January: "延长2020年春节假期至2月2日 ... 2月3日（星期一）起正常上班";
        // 2月1日（星期六）, a workday before, falls inside the holiday.
        {2020, 2, 1, kRest, "春节"},
        {2020, 2, 2, kRest, "春节"},
        {2020, 2, 3, kNone, ""},
        {2020, 1, 19, kWork, "春节"},
        // 2023: "2022年12月31日至2023年1月2日放假调休".
        {2022, 12, 31, kRest, "元旦"},
        // 2024: "鼓励各单位 ... 安排职工在除夕（2月9日）休息" gives no day off;
        // "6月10日放假，与周末连休" names the Monday alone.
        {2024, 2, 9, kNone, ""},
        {2024, 2, 10, kRest, "春节"},
        {2024, 6, 10, kRest, "端午节"},
        {2024, 6, 9, kNone, ""},
        // 2025: "国庆节、中秋节：10月1日（周三）至8日（周三）放假调休 ... 9月28日（周日）、10月11日（周六）上班".
        {2025, 10, 8, kRest, "国庆节、中秋节"},
        {2025, 9, 28, kWork, "国庆节、中秋节"},
        // 2026: "2月15日 ... 至23日 ... 放假调休，共9天。2月14日（周六）、2月28日（周六）上班".
        {2026, 2, 23, kRest, "春节"},
        {2026, 2, 28, kWork, "春节"},
        // 2027: "2月5日（农历除夕、周五）至13日 ... 放假调休，共9天。1月31日（周日）、2月14日（周日）上班";
        // "9月26日（周日）、10月9日（周六）上班".
        {2027, 2, 5, kRest, "春节"},
        {2027, 2, 14, kWork, "春节"},
        {2027, 1, 31, kWork, "春节"},
        {2027, 10, 8, kNone, ""},
        {2027, 10, 9, kWork, "国庆节"},
        // Years no notice covers, and what is no date.
        {2028, 1, 1, kNone, ""},
        {2006, 10, 1, kNone, ""},
        {2027, 2, 0, kNone, ""},
        {2027, 13, 5, kNone, ""},
    };
    for (const auto &c : kCases) {
        const OfficialDay day = OfficialDayOn(c.year, c.month, c.day);
        EXPECT_EQ(c.kind, day.kind) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_STREQ(c.holiday, day.holiday) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(OfficialDayText, RestDayWorkdayAndNone)
{
    EXPECT_EQ("休 春节", OfficialDayText(OfficialDayOn(2027, 2, 5)));
    EXPECT_EQ("班 春节（调休上班）", OfficialDayText(OfficialDayOn(2027, 2, 14)));
    EXPECT_EQ("休 中秋节、国庆节", OfficialDayText(OfficialDayOn(2023, 9, 29)));
    EXPECT_EQ("", OfficialDayText(OfficialDayOn(2027, 2, 15)));
    EXPECT_STREQ("", OfficialDayMark(kNone));
}

// A year's days are the ones dated in it, whichever notice names them: the
// last week of 2007 comes from the notice for 2008.
TEST(OfficialDaysOfYear, TheDaysDatedInTheYearInOrder)
{
    const auto dates = [](int year) {
        std::string text;
        for (const DatedOfficialDay &day : OfficialDaysOfYear(year))
            text += std::to_string(day.year) + "-" + std::to_string(day.month) + "-" + std::to_string(day.day) + " " +
                    OfficialDayMark(day.official.kind) + " ";
        return text;
    };
    EXPECT_EQ("2006-12-30 班 2006-12-31 班 ", dates(2006));
    EXPECT_EQ(0u, dates(2007).find("2007-1-1 休 2007-1-2 休 2007-1-3 休 2007-2-17 班 "));
    const std::string year2007 = dates(2007);
    EXPECT_EQ(year2007.size() - std::string("2007-12-29 班 2007-12-30 休 2007-12-31 休 ").size(),
              year2007.rfind("2007-12-29 班 2007-12-30 休 2007-12-31 休 "));
    EXPECT_EQ("", dates(2028));
    EXPECT_EQ("", dates(0));
}

long long DayNumberOf(const DatedOfficialDay &day)
{
    return CivilDayNumber(day.year, day.month, day.day);
}

// What the table must be for its lookup and for the notices: the days in
// order, no day twice, and every 班 a Saturday or a Sunday (a notice makes
// only weekend days workdays).
TEST(OfficialDayTable, DaysInOrderAndEveryWorkdayAWeekendDay)
{
    long long previous = 0;
    for (int year = kFirstNoticeYear - 1; year <= kLastNoticeYear; ++year) {
        for (const DatedOfficialDay &day : OfficialDaysOfYear(year)) {
            const long long number = DayNumberOf(day);
            EXPECT_LT(previous, number) << day.year << "-" << day.month << "-" << day.day;
            previous = number;
            if (day.official.kind == kWork) {
                const int weekday = WeekdayNumber({day.year, day.month, day.day, 0, 0, 0});
                EXPECT_TRUE(weekday == 1 || weekday == 7) << day.year << "-" << day.month << "-" << day.day;
            }
        }
    }
}

// The festivals' own days against the lunar calendar and the term table:
// each notice's days off hold 春节's first day, 劳动节's and 国庆节's, and
// from 2008 the days of 清明, 端午 and 中秋, under the festival's name.
TEST(OfficialDayTable, EachNoticeGivesTheFestivalsOwnDaysOff)
{
    for (int year = kFirstNoticeYear; year <= kLastNoticeYear; ++year) {
        SCOPED_TRACE(year);
        const auto expectRest = [year](int month, int day, const char *name) {
            const OfficialDay official = OfficialDayOn(year, month, day);
            EXPECT_EQ(kRest, official.kind) << name << " " << month << "-" << day;
            EXPECT_NE(std::string::npos, std::string(official.holiday).find(name)) << month << "-" << day;
        };
        expectRest(5, 1, "劳动节");
        expectRest(10, 1, "国庆节");
        for (int month = 1; month <= 10; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const LunarDate lunar = GregorianToLunar(year, month, day);
                if (lunar.leap || lunar.day != (lunar.month == 8 ? 15 : lunar.month == 5 ? 5 : 1))
                    continue;
                if (lunar.month == 1)
                    expectRest(month, day, "春节");
                else if (lunar.month == 5 && year >= 2008)
                    expectRest(month, day, "端午节");
                else if (lunar.month == 8 && year >= 2008)
                    expectRest(month, day, "中秋节");
            }
        }
        if (year >= 2008) {
            const SolarTermDay qingming = SolarTermDate(year, 6);
            expectRest(qingming.month, qingming.day, "清明节");
        }
    }
}

}  // namespace
}  // namespace tvdesk
