#include "day_details.h"

#include "clock_panel.h"
#include "festival_table.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"
#include "official_days.h"
#include "pentads.h"
#include "season_counts.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace tvdesk {

std::string FestivalNameOn(int year, int month, int day)
{
    if (FestivalRulesOn(year, month, day).empty())
        return std::string();
    return FestivalDisplayName(year, month, day);
}

std::string DayDetailText(int year, int month, int day)
{
    std::string text = FormatLunarDate({year, month, day, 0, 0, 0}, "%y年%m月%d日\n农历%S年%M%D");
    const std::string festival = FestivalNameOn(year, month, day);
    if (!festival.empty())
        text += "\n" + festival;
    const int term = SolarTermOn(year, month, day);
    if (term >= 0)
        text += std::string("\n") + SolarTermName(term);
    return text;
}

std::string SexagenaryLine(int year, int month, int day)
{
    const SexagenaryDate names = SexagenaryOn(year, month, day);
    if (!names.valid)
        return std::string();
    return SexagenaryName(names.year) + "年 " + SexagenaryName(names.month) + "月 " +
           SexagenaryName(names.day) + "日 【" + ZodiacAnimal(names.lunarYear) + "年】";
}

std::string DayTooltipText(int year, int month, int day)
{
    std::string text = DayDetailText(year, month, day);
    const std::string sexagenary = SexagenaryLine(year, month, day);
    if (!sexagenary.empty())
        text += "\n" + sexagenary;
    const std::string festival = LunarFestivalOn(year, month, day);
    if (!festival.empty())
        text += "\n" + festival;
    const std::string official = OfficialDayText(OfficialDayOn(year, month, day));
    if (!official.empty())
        text += "\n" + official;
    const SeasonCount count = SeasonCountOn(year, month, day);
    if (count.day != 0)
        text += "\n" + std::string(count.name) + "第" + std::to_string(count.day) + "天";
    const std::string pentad = PentadText(year, month, day);
    if (!pentad.empty())
        text += "\n" + pentad;
    return text;
}

}  // namespace tvdesk
