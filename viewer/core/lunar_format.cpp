#include "lunar_calendar.h"

namespace tvdesk {
namespace {

const char *const kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char *const kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                   "午", "未", "申", "酉", "戌", "亥"};
const char *const kAnimals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                  "马", "羊", "猴", "鸡", "狗", "猪"};
const char *const kMonthNames[12] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                     "七月", "八月", "九月", "十月", "冬月", "腊月"};
const char *const kDayNames[30] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// Shown for each lunar placeholder of a date the table does not cover.
const char kUnknownLunar[] = "--";

int PositiveModulo(int value, int divisor)
{
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

}  // namespace

std::string SexagenaryName(int cycleIndex)
{
    return std::string(kStems[PositiveModulo(cycleIndex, 10)]) + kBranches[PositiveModulo(cycleIndex, 12)];
}

std::string LunarYearName(int lunarYear)
{
    // 4 AD began a sexagenary cycle (甲子).
    return SexagenaryName(lunarYear - 4);
}

std::string ZodiacAnimal(int lunarYear)
{
    // The animals follow the branches: 4 AD, a 子 year, was a year of the rat.
    return kAnimals[PositiveModulo(lunarYear - 4, 12)];
}

std::string LunarMonthName(int month, bool leap)
{
    if (month < 1 || month > 12)
        return kUnknownLunar;
    return std::string(leap ? "闰" : "") + kMonthNames[month - 1];
}

std::string LunarDayName(int day)
{
    if (day < 1 || day > 30)
        return kUnknownLunar;
    return kDayNames[day - 1];
}

std::string FormatLunarDate(const CivilDateTime &when, const std::string &format)
{
    const LunarDate lunar = GregorianToLunar(when.year, when.month, when.day);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        switch (format[i + 1]) {
        case 'y': out += std::to_string(when.year); break;
        case 'm': out += std::to_string(when.month); break;
        case 'd': out += std::to_string(when.day); break;
        case 'S': out += lunar.valid ? LunarYearName(lunar.year) : kUnknownLunar; break;
        case 'M': out += lunar.valid ? LunarMonthName(lunar.month, lunar.leap) : kUnknownLunar; break;
        case 'D': out += lunar.valid ? LunarDayName(lunar.day) : kUnknownLunar; break;
        default: out += format[i]; continue;
        }
        ++i;
    }
    return out;
}

}  // namespace tvdesk
