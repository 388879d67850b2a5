#include "day_speech.h"

#include "date_time.h"
#include "day_details.h"

namespace tvdesk {

namespace {

const char *const kWeekdayNames[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

}  // namespace

std::string WeekdayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return std::string();
    return kWeekdayNames[weekday - 1];
}

std::string DaySpokenText(int year, int month, int day)
{
    std::string text = DayTooltipText(year, month, day);
    const std::string weekday = " " + WeekdayName(WeekdayNumber(CivilDateTime{year, month, day, 0, 0, 0}));
    const size_t firstBreak = text.find('\n');
    text.insert(firstBreak == std::string::npos ? text.size() : firstBreak, weekday);
    for (char &c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

}  // namespace tvdesk
