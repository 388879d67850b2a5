/*
 * Builds the clock label and the date panel's text from one broken-down time. DatePanelText joins
 * the lunar formatting, the weekday name and FestivalLine, which has to stay last because the
 * spoken text looks for it after the final line break. The functions share no changing state.
 */
#include "clock_panel.h"

#include "festival_table.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"

namespace tvdesk {
namespace {

const char *const kWeekdayNames[7] = {"星期日", "星期一", "星期二", "星期三",
                                      "星期四", "星期五", "星期六"};

// "0" in front, then the last two characters.
std::string TwoDigits(int value)
{
    // 7 gives "07", and 59 gives "059", which is cut to "59".
    const std::string text = "0" + std::to_string(value);
    return text.substr(text.size() - 2);
}

// Every festival text begins with its one-byte kind digit.
std::string WithoutKindDigit(const std::string &text)
{
    return text.empty() ? text : text.substr(1);
}

}  // namespace

std::string ClockText(const CivilDateTime &now)
{
    return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}

std::string DatePanelText(const CivilDateTime &now)
{
    std::string text = FormatLunarDate(now, kLunarDateFormat);
    const int weekday = WeekdayNumber(now);
    if (weekday >= 1 && weekday <= 7)
        text += kWeekdayNames[weekday - 1];
    text += "\r\n\r\n";
    text += FestivalLine(now.year, now.month, now.day);
    return text;
}

std::string FestivalDisplayName(int year, int month, int day)
{
    return WithoutKindDigit(FestivalText(year, month, day));
}

std::string FestivalLine(int year, int month, int day)
{
    const std::string lunar = LunarFestivalOn(year, month, day);
    if (lunar.empty())
        return FestivalDisplayName(year, month, day);
    // FestivalText answers a day without rows with its fallback, so the rows are tested first;
    // otherwise the fallback would stand before the lunar name.
    if (FestivalRulesOn(year, month, day).empty())
        return lunar;
    return FestivalDisplayName(year, month, day) + " " + lunar;
}

}  // namespace tvdesk
