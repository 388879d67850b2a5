/*
 * Turns the texts made for the eye into one line for a screen reader. DaySpokenText edits the
 * tooltip and DatePanelSpokenText the date panel, so both depend on where those texts break their
 * lines.
 */
#include "day_speech.h"

#include "clock_panel.h"
#include "day_details.h"
#include "festival_table.h"
#include "lunar_festivals.h"

namespace tvdesk {

namespace {

const char kNoFestival[] = "无节日";
const char kStar[] = "★";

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
    // The weekday goes in while the line breaks are still there; a text without one gets it at the
    // end.
    text.insert(firstBreak == std::string::npos ? text.size() : firstBreak, weekday);
    for (char &c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

std::string DatePanelSpokenText(const CivilDateTime &now)
{
    std::string panel = DatePanelText(now);
    // The panel's last line is its festival line.
    const bool festival = !FestivalRulesOn(now.year, now.month, now.day).empty() ||
                          *LunarFestivalOn(now.year, now.month, now.day) != '\0';
    const size_t lastBreak = panel.rfind('\n');
    // The fallback is replaced before the breaks are dropped, as the last line could not be found
    // afterwards.
    if (!festival && lastBreak != std::string::npos)
        panel = panel.substr(0, lastBreak + 1) + kNoFestival;
    std::string text;
    bool blank = true;  // collapses the line breaks and blank lines into one blank
    for (size_t i = 0; i < panel.size();) {
        // The star takes several bytes in UTF-8, so it is matched and skipped whole, and blank
        // keeps its value.
        if (panel.compare(i, sizeof kStar - 1, kStar) == 0) {
            i += sizeof kStar - 1;
            continue;
        }
        const char c = panel[i++];
        if (c == '\r' || c == '\n') {
            if (!blank)
                text += ' ';
            blank = true;
            continue;
        }
        text += c;
        blank = false;
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace tvdesk
