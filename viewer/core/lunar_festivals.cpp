#include "lunar_festivals.h"

namespace tvdesk {
namespace {

// A row's day for the last day of its month: 除夕 is 腊月廿九 in a year whose
// 腊月 is short, 腊月三十 otherwise.
constexpr int kLastDay = 0;

struct LunarFestival {
    int month;
    int day;
    const char *name;
};

const LunarFestival kLunarFestivals[] = {
    {1, 1, "春节"},   {1, 15, "元宵"}, {2, 2, "龙抬头"}, {5, 5, "端午"},
    {7, 7, "七夕"},   {7, 15, "中元"}, {8, 15, "中秋"},  {9, 9, "重阳"},
    {12, 8, "腊八"},  {12, 23, "小年"}, {12, kLastDay, "除夕"},
};

}  // namespace

const char *LunarFestivalName(const LunarDate &date, int monthDays)
{
    if (!date.valid || date.leap)
        return "";
    for (const LunarFestival &festival : kLunarFestivals) {
        const int day = festival.day == kLastDay ? monthDays : festival.day;
        if (festival.month == date.month && day == date.day)
            return festival.name;
    }
    return "";
}

const char *LunarFestivalOn(int year, int month, int day)
{
    const LunarDate lunar = GregorianToLunar(year, month, day);
    if (!lunar.valid)
        return "";
    return LunarFestivalName(lunar, LunarMonthDays(lunar.year, lunar.month, lunar.leap));
}

}  // namespace tvdesk
