/*
 * Holds the table of festivals and answers which rows fall on a day. FestivalRulesOn walks the
 * whole table and asks FestivalRuleMatches about each row; FestivalText joins what it finds into
 * one text. Each text, the fallback included, begins with a one-byte kind digit that callers read
 * or cut off, so a new row needs one too. The rows are constant, and callers get pointers into the
 * table, not copies.
 */
#include "festival_table.h"

#include <initializer_list>

#include "date_time.h"
#include "movable_dates.h"

namespace tvdesk {
namespace {

// Weekdays are numbered as WeekdayNumber returns them, with 1 for Sunday; the rows and the
// comparison in FestivalRuleMatches must agree on this.
constexpr int kSunday = 1;
constexpr int kThursday = 5;
constexpr int kFriday = 6;

bool IsOneOfTheDays(const FestivalRule &rule, int day)
{
    for (int ruleDay : rule.days) {
        // 0 fills the unused places of days and never matches. {20, 21, 22} matches three days,
        // {1, 0, 0} only the 1st.
        if (ruleDay != 0 && ruleDay == day)
            return true;
    }
    return false;
}

bool FestivalRuleMatches(const FestivalRule &rule, int year, int month, int day)
{
    switch (rule.kind) {
    case FestivalDays::Fixed:
        return rule.month == month && IsOneOfTheDays(rule, day);
    // The row's own month and days are 0 and are not read here; the date comes from the year
    // alone.
    case FestivalDays::Easter: {
        const MonthDay easter = EasterSunday(year);
        return easter.month == month && easter.day == day;
    }
    case FestivalDays::NthWeekday:
        // The row with kThursday and 4 in month 11 matches 26 November 2026, that month's fourth
        // Thursday.
        return rule.month == month && NthWeekdayOfMonth(year, month, rule.weekday, rule.nth) == day;
    case FestivalDays::DayOnWeekday:
        // Month 0 stands for every month. The row with day 13 and kFriday thus matches both 13
        // February and 13 March 2026.
        return (rule.month == 0 || rule.month == month) && IsOneOfTheDays(rule, day) &&
               WeekdayNumber({year, month, day, 0, 0, 0}) == rule.weekday;
    }
    return false;
}

}  // namespace

// 14 September has no row and so shows the fallback like every other plain
// day. No two fixed rows share a day; a movable row may land on a fixed
// row's day, and then the day has both.
const FestivalRule kFestivalRules[] = {
    {1, {1, 0, 0}, "1元旦"},
    {5, {1, 0, 0}, "1劳动节"},
    {10, {1, 0, 0}, "1国庆节"},
    {2, {14, 0, 0}, "2情人节"},
    {3, {5, 0, 0}, "2学雷锋"},
    {3, {8, 0, 0}, "2妇女节"},
    {3, {12, 0, 0}, "2植树节"},
    {3, {15, 0, 0}, "2消费者权益日"},
    {4, {1, 0, 0}, "2愚人节"},
    {4, {7, 0, 0}, "2世界卫生日"},
    {4, {22, 0, 0}, "2世界地球日"},
    {5, {4, 0, 0}, "2青年节"},
    {5, {8, 0, 0}, "2世界红十字日"},
    {5, {12, 0, 0}, "2国际护士节"},
    {5, {15, 0, 0}, "2国际家庭日"},
    {5, {17, 0, 0}, "2国际电信日"},
    {6, {1, 0, 0}, "2国际儿童节"},
    {6, {17, 0, 0}, "2防治荒漠化和干旱日"},
    {6, {6, 0, 0}, "2全国爱眼日"},
    {6, {25, 0, 0}, "2全国土地日"},
    {6, {26, 0, 0}, "2国际禁毒日"},
    {7, {1, 0, 0}, "2中共诞辰(*^__^*)苒禾生日"},
    {7, {11, 0, 0}, "2世界人口日"},
    {8, {1, 0, 0}, "2建军节"},
    {8, {15, 0, 0}, "2抗日战争胜利纪念日"},
    {9, {9, 0, 0}, "2柯望川逝世"},
    {9, {8, 0, 0}, "2国际扫盲日"},
    {9, {10, 0, 0}, "2教师节"},
    {9, {27, 0, 0}, "2世界旅游日"},
    {9, {28, 0, 0}, "2禾丘子诞辰"},
    {10, {6, 0, 0}, "2老人节"},
    {10, {9, 0, 0}, "2世界邮政日"},
    {10, {14, 0, 0}, "2世界标准日"},
    {10, {16, 0, 0}, "2世界粮食日"},
    {10, {24, 0, 0}, "2联合国日"},
    {11, {20, 21, 22}, "2彝族年"},
    {11, {12, 0, 0}, "2韦致远诞辰"},
    {12, {5, 0, 0}, "2经济发展志愿人员日"},
    {12, {20, 0, 0}, "2澳门回归"},
    {12, {25, 0, 0}, "2圣诞节"},
    {12, {26, 0, 0}, "2柯望川诞辰"},
    {2, {2, 0, 0}, "2世界湿地日"},
    {2, {10, 0, 0}, "2国际气象节"},
    {3, {1, 0, 0}, "2国际海豹日"},
    {3, {3, 0, 0}, "2全国爱耳日"},
    {3, {14, 0, 0}, "2国际警察日"},
    {3, {17, 0, 0}, "2中国国医节 国际航海日"},
    {3, {21, 0, 0}, "2世界森林日 世界儿歌日"},
    {3, {22, 0, 0}, "2世界水日"},
    {3, {23, 0, 0}, "2世界气象日"},
    {3, {24, 0, 0}, "2世界防止结核病日"},
    {3, {25, 0, 0}, "2全国中小学生教育日"},
    {3, {30, 0, 0}, "2巴勒斯坦国土日"},
    {0, {0, 0, 0}, "2复活节", FestivalDays::Easter},
    {4, {23, 0, 0}, "2世界图书和版权日"},
    {4, {24, 0, 0}, "2亚非新闻工作日"},
    {5, {5, 0, 0}, "2碘缺乏病防治日"},
    {5, {0, 0, 0}, "2国际母亲节", FestivalDays::NthWeekday, kSunday, 2},
    {5, {18, 0, 0}, "2国际博物馆日"},
    {5, {20, 0, 0}, "2全国学生营养日"},
    {5, {23, 0, 0}, "2国际牛奶日"},
    {5, {31, 0, 0}, "2世界无烟日"},
    {6, {23, 0, 0}, "2国际奥林匹克日"},
    {7, {2, 0, 0}, "2国际体育记者日"},
    {7, {7, 0, 0}, "2抗日战争纪念日"},
    {7, {19, 0, 0}, "2被奴役国家周"},
    {7, {30, 0, 0}, "2非洲妇女日"},
    {8, {8, 0, 0}, "2中国男子节（爸爸节）"},
    {8, {10, 0, 0}, "2苒禾公主小屋诞生"},
    {9, {15, 0, 0}, "2国际和平日"},
    {9, {16, 0, 0}, "2国际臭氧层保护日"},
    {9, {18, 0, 0}, "2九·一八事变纪念日"},
    {9, {20, 0, 0}, "2国际爱牙日"},
    {10, {2, 0, 0}, "2民主自由斗争日"},
    {10, {4, 0, 0}, "2世界动物日"},
    {10, {5, 0, 0}, "2国际住房日"},
    {10, {7, 0, 0}, "2国际减轻自然灾害日"},
    {10, {8, 0, 0}, "2国际视觉日"},
    {10, {10, 0, 0}, "2辛亥革命 世界精神卫生日"},
    {10, {13, 0, 0}, "2世界保健日 国际教师节"},
    {10, {15, 0, 0}, "2国际盲人节（白手杖节）"},
    {10, {17, 0, 0}, "2世界消除贫困日"},
    {10, {22, 0, 0}, "2世界传统医药节"},
    {10, {31, 0, 0}, "2世界勤俭日"},
    {11, {7, 0, 0}, "2十月革命纪念日"},
    {11, {8, 0, 0}, "2中国记者日"},
    {11, {9, 0, 0}, "2全国消防安全教育日"},
    {11, {10, 0, 0}, "2世界青年节"},
    {11, {11, 0, 0}, "2国际科学与和平周"},
    {0, {13, 0, 0}, "2黑色星期五", FestivalDays::DayOnWeekday, kFriday},
    {11, {14, 0, 0}, "2世界糖尿病日"},
    {11, {17, 0, 0}, "2国际大学生节"},
    {11, {0, 0, 0}, "2感恩节", FestivalDays::NthWeekday, kThursday, 4},
    {11, {29, 0, 0}, "2国际声援巴勒斯坦人民日"},
    {12, {1, 0, 0}, "2世界艾滋病日"},
    {12, {3, 0, 0}, "2世界残疾人日"},
    {12, {8, 0, 0}, "2国际儿童电视日"},
    {12, {9, 0, 0}, "2世界足球日"},
    {12, {10, 0, 0}, "2世界人权日"},
    {12, {12, 0, 0}, "2西安事变纪念日"},
    {12, {13, 0, 0}, "2南京大屠杀1937纪念日"},
    {12, {19, 0, 0}, "2岚石生日（1992.12.19）"},
    {12, {21, 0, 0}, "2国际篮球日"},
    {12, {24, 0, 0}, "2平安夜"},
};

const std::size_t kFestivalRuleCount = sizeof kFestivalRules / sizeof kFestivalRules[0];

// This is not a row of the table, so FestivalRulesOn stays empty on such a day. Callers test that
// to tell it from a real festival, since its digit is the one the public holidays carry.
const char kFestivalFallback[] = "1……(*^__^*)……";

std::vector<const FestivalRule *> FestivalRulesOn(int year, int month, int day)
{
    // The day's own fixed row before a movable one that lands on it.
    std::vector<const FestivalRule *> rows;
    // Two passes are needed because the table is not sorted by kind: the Friday the 13th row
    // stands before the one for 13 December, yet on 13 December 2024 the fixed row has to come out
    // first.
    for (bool fixed : {true, false}) {
        for (const FestivalRule &rule : kFestivalRules) {
            if ((rule.kind == FestivalDays::Fixed) == fixed && FestivalRuleMatches(rule, year, month, day))
                rows.push_back(&rule);
        }
    }
    return rows;
}

std::string FestivalText(int year, int month, int day)
{
    const std::vector<const FestivalRule *> rows = FestivalRulesOn(year, month, day);
    if (rows.empty())
        return kFestivalFallback;
    std::string text = rows.front()->text;
    // Only the first row keeps its digit; the + 1 skips the others', so cutting one byte off the
    // result leaves just the names. On 13 December 2024 the text is "2南京大屠杀1937纪念日 黑色星期五".
    for (std::size_t i = 1; i < rows.size(); ++i)
        text += std::string(" ") + (rows[i]->text + 1);
    return text;
}

}  // namespace tvdesk
