#include "day_details.h"

#include "clock_panel.h"
#include "festival_table.h"
#include "lunar_calendar.h"
#include "solar_terms.h"

namespace tvdesk {

std::string FestivalNameOn(int month, int day)
{
    if (FestivalText(month, day) == kFestivalFallback)
        return std::string();
    return FestivalDisplayName(month, day);
}

std::string DayDetailText(int year, int month, int day)
{
    std::string text = FormatLunarDate({year, month, day, 0, 0, 0}, "%y年%m月%d日\n农历%S年%M%D");
    const std::string festival = FestivalNameOn(month, day);
    if (!festival.empty())
        text += "\n" + festival;
    const int term = SolarTermOn(year, month, day);
    if (term >= 0)
        text += std::string("\n") + SolarTermName(term);
    return text;
}

}  // namespace tvdesk
