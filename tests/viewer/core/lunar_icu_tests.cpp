// Every day of the lunar table against ICU's Chinese calendar, which does its
// own astronomy for UTC+8.
#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>

#include "date_time.h"
#include "lunar_calendar.h"

namespace tvdesk {
namespace {

// ICU counts Chinese years from 2637 BC.
constexpr int kIcuExtendedYearOffset = 2637;

struct Day {
    int year, month, day;
};

struct DayRange {
    Day first;
    Day last;
};

double DayValue(const Day &d)
{
    return ToDateTimeValue({d.year, d.month, d.day, 0, 0, 0});
}

// Where ICU and the published calendar (Purple Mountain Observatory, Hong Kong
// Observatory) disagree, the table keeps the published one. Each time a new
// moon or a major solar term falls within minutes of midnight Beijing time and
// ICU's coarser astronomy puts it on the other side of midnight: a month then
// begins a day early or late, or a leap month moves. `official` is the
// published lunar date of `range.first`.
struct KnownException {
    DayRange range;
    LunarDate official;
    const char *why;
};

const KnownException kExceptions[] = {
    {{{1917, 3, 23}, {1917, 5, 20}}, {true, 1917, 2, 1, true},
     "谷雨 at 00:17 on 21 April: the leap month is the second, not the third"},
    {{{1922, 6, 25}, {1922, 8, 22}}, {true, 1922, 5, 1, true},
     "大暑 at 00:19 on 24 July: the leap month is the fifth, not the sixth"},
    {{{1954, 2, 3}, {1954, 3, 4}}, {true, 1954, 1, 1, false}, "new moon near midnight"},
    {{{1955, 2, 22}, {1955, 3, 23}}, {true, 1955, 2, 1, false}, "new moon near midnight"},
    {{{1987, 7, 26}, {1987, 9, 22}}, {true, 1987, 6, 1, true},
     "处暑 at 00:09 on 24 August: the leap month is the sixth, not the seventh"},
    {{{1999, 1, 17}, {1999, 2, 15}}, {true, 1998, 12, 1, false}, "new moon at 23:46"},
    {{{2012, 8, 17}, {2012, 9, 15}}, {true, 2012, 7, 1, false}, "new moon at 23:54"},
    {{{2018, 11, 7}, {2018, 12, 6}}, {true, 2018, 9, 30, false},
     "new moon at 00:02 on 8 November"},
    {{{2027, 2, 6}, {2027, 3, 7}}, {true, 2027, 1, 1, false}, "new moon at 23:56"},
    {{{2030, 2, 2}, {2030, 3, 3}}, {true, 2029, 12, 30, false},
     "new moon at 00:07 on 3 February"},
    {{{2070, 3, 12}, {2070, 4, 10}}, {true, 2070, 2, 1, false}, "new moon near midnight"},
};

const KnownException *FindException(double dayValue)
{
    for (const KnownException &e : kExceptions) {
        if (dayValue >= DayValue(e.range.first) && dayValue <= DayValue(e.range.last))
            return &e;
    }
    return nullptr;
}

std::string Describe(const Day &day, const LunarDate &lunar)
{
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" +
           std::to_string(day.day) + " -> " + std::to_string(lunar.year) + " " +
           std::to_string(lunar.month) + (lunar.leap ? " leap " : " ") + std::to_string(lunar.day);
}

class IcuChineseCalendar {
public:
    IcuChineseCalendar()
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString zoneId("Asia/Shanghai");
        gregorian_ = std::make_unique<icu::GregorianCalendar>(
            icu::TimeZone::createTimeZone(zoneId), status);
        chinese_.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone(zoneId),
                                                     icu::Locale("@calendar=chinese"), status));
        ok_ = U_SUCCESS(status);
    }

    bool ok() const { return ok_; }

    // The lunar date at local noon of a Gregorian day.
    LunarDate Convert(const CivilDateTime &day)
    {
        UErrorCode status = U_ZERO_ERROR;
        gregorian_->clear();
        gregorian_->set(day.year, day.month - 1, day.day, 12, 0, 0);
        chinese_->setTime(gregorian_->getTime(status), status);
        LunarDate lunar{};
        lunar.year = chinese_->get(UCAL_EXTENDED_YEAR, status) - kIcuExtendedYearOffset;
        lunar.month = chinese_->get(UCAL_MONTH, status) + 1;
        lunar.day = chinese_->get(UCAL_DATE, status);
        lunar.leap = chinese_->get(UCAL_IS_LEAP_MONTH, status) != 0;
        lunar.valid = U_SUCCESS(status);
        return lunar;
    }

private:
    std::unique_ptr<icu::GregorianCalendar> gregorian_;
    std::unique_ptr<icu::Calendar> chinese_;
    bool ok_ = false;
};

bool SameLunar(const LunarDate &a, const LunarDate &b)
{
    return a.valid == b.valid && a.year == b.year && a.month == b.month && a.day == b.day &&
           a.leap == b.leap;
}

TEST(LunarCalendarAgainstIcu, EveryDayOf1901To2100)
{
    IcuChineseCalendar icu;
    ASSERT_TRUE(icu.ok());

    const CivilDateTime first{kLunarFirstYear, 1, 1, 0, 0, 0};
    const CivilDateTime last{kLunarLastYear, 12, 31, 0, 0, 0};
    int compared = 0;
    int excepted = 0;
    int mismatches = 0;
    for (CivilDateTime day = first; ToDateTimeValue(day) <= ToDateTimeValue(last);
         day = AddSeconds(day, 86400)) {
        const LunarDate ours = GregorianToLunar(day.year, day.month, day.day);
        const Day plain{day.year, day.month, day.day};
        ASSERT_TRUE(ours.valid) << Describe(plain, ours);
        if (FindException(ToDateTimeValue(day)) != nullptr) {
            ++excepted;
            continue;
        }
        const LunarDate expected = icu.Convert(day);
        ASSERT_TRUE(expected.valid);
        ++compared;
        if (!SameLunar(ours, expected) && ++mismatches <= 20)
            ADD_FAILURE() << "table " << Describe(plain, ours) << ", ICU " << Describe(plain, expected);
    }
    EXPECT_EQ(mismatches, 0);
    // 73,049 days from 1901 to 2100, all of them either compared or excepted.
    EXPECT_EQ(compared + excepted, 73049);
}

TEST(LunarCalendarAgainstIcu, ExceptionsHoldThePublishedDates)
{
    for (const KnownException &e : kExceptions) {
        const LunarDate ours =
            GregorianToLunar(e.range.first.year, e.range.first.month, e.range.first.day);
        EXPECT_TRUE(SameLunar(ours, e.official))
            << Describe(e.range.first, ours) << " (" << e.why << ")";
    }
}

}  // namespace
}  // namespace tvdesk
