#include "calendar_cli.h"

#include <cstdio>

#include "clock_panel.h"
#include "day_cell_lines.h"
#include "lunar_calendar.h"
#include "lunar_festivals.h"
#include "official_days.h"
#include "pentads.h"
#include "season_counts.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace tvdesk {
namespace {

// Reads exactly `width` ASCII digits at `pos`.
bool ReadDigits(const std::string &text, std::size_t pos, std::size_t width, int &value)
{
    if (pos + width > text.size())
        return false;
    value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

double DayValue(const CivilDateTime &day)
{
    return ToDateTimeValue({day.year, day.month, day.day, 0, 0, 0});
}

bool InLunarRange(const CivilDateTime &day)
{
    return day.year >= kLunarFirstYear && day.year <= kLunarLastYear;
}

CalendarArgs Failure(const std::string &error)
{
    return {false, {CalendarCommandKind::Panel, {}, {}}, error};
}

std::string RangeText()
{
    return std::to_string(kLunarFirstYear) + "-01-01 to " + std::to_string(kLunarLastYear) +
           "-12-31";
}

CalendarArgs ParsePanel(const std::vector<std::string> &args)
{
    if (args.size() < 2 || args.size() > 3)
        return Failure("panel takes a date and an optional time");
    CalendarCommand command{CalendarCommandKind::Panel, {}, {}};
    if (!ParseIsoDate(args[1], command.first))
        return Failure("not a date (YYYY-MM-DD): " + args[1]);
    // The range of the date-time value; the lunar line has its own, narrower one.
    if (command.first.year < 100)
        return Failure("year before 100: " + args[1]);
    if (args.size() == 3 && !ParseIsoTime(args[2], command.first))
        return Failure("not a time (HH:MM:SS): " + args[2]);
    command.last = command.first;
    return {true, command, ""};
}

// "lunar", "days" and "pentads": two dates within the lunar table, in order.
CalendarArgs ParseDayRange(const std::vector<std::string> &args, CalendarCommandKind kind)
{
    if (args.size() != 3)
        return Failure(args[0] + " takes two dates");
    CalendarCommand command{kind, {}, {}};
    if (!ParseIsoDate(args[1], command.first))
        return Failure("not a date (YYYY-MM-DD): " + args[1]);
    if (!ParseIsoDate(args[2], command.last))
        return Failure("not a date (YYYY-MM-DD): " + args[2]);
    if (!InLunarRange(command.first) || !InLunarRange(command.last))
        return Failure("dates must lie from " + RangeText());
    if (DayValue(command.first) > DayValue(command.last))
        return Failure("the first date lies after the last");
    return {true, command, ""};
}

CalendarArgs ParseTerms(const std::vector<std::string> &args)
{
    if (args.size() != 3)
        return Failure("terms takes two years");
    CalendarCommand command{CalendarCommandKind::Terms, {}, {}};
    int years[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::string &text = args[static_cast<std::size_t>(i) + 1];
        if (text.size() != 4 || !ReadDigits(text, 0, 4, years[i]))
            return Failure("not a year (YYYY): " + text);
        if (years[i] < kSolarTermFirstYear || years[i] > kSolarTermLastYear)
            return Failure("years must lie from " + std::to_string(kSolarTermFirstYear) + " to " +
                           std::to_string(kSolarTermLastYear) + ": " + text);
    }
    if (years[0] > years[1])
        return Failure("the first year lies after the last");
    command.first = {years[0], 1, 1, 0, 0, 0};
    command.last = {years[1], 12, 31, 0, 0, 0};
    return {true, command, ""};
}

// "holidays": one year. A year the notices do not reach has no line.
CalendarArgs ParseHolidays(const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return Failure("holidays takes one year");
    int year = 0;
    if (args[1].size() != 4 || !ReadDigits(args[1], 0, 4, year) || year < 1)
        return Failure("not a year (YYYY): " + args[1]);
    const CalendarCommand command{CalendarCommandKind::Holidays, {year, 1, 1, 0, 0, 0}, {year, 12, 31, 0, 0, 0}};
    return {true, command, ""};
}

// "cells": one month within the lunar table.
CalendarArgs ParseCells(const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return Failure("cells takes one month");
    const std::string &text = args[1];
    int year = 0, month = 0;
    if (text.size() != 7 || text[4] != '-' || !ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
        month < 1 || month > 12)
        return Failure("not a month (YYYY-MM): " + text);
    if (year < kLunarFirstYear || year > kLunarLastYear)
        return Failure("months must lie from " + std::to_string(kLunarFirstYear) + "-01 to " +
                       std::to_string(kLunarLastYear) + "-12: " + text);
    const CalendarCommand command{
        CalendarCommandKind::Cells, {year, month, 1, 0, 0, 0}, {year, month, DaysInMonth(year, month), 0, 0, 0}};
    return {true, command, ""};
}

}  // namespace

const char kCalendarUsage[] =
    "usage: tvdesk-calendar panel YYYY-MM-DD [HH:MM:SS]\n"
    "       tvdesk-calendar lunar FROM TO   (dates YYYY-MM-DD, 1901-01-01 to 2100-12-31)\n"
    "       tvdesk-calendar terms FROM-YEAR TO-YEAR   (1901 to 2100)\n"
    "       tvdesk-calendar days FROM TO   (dates YYYY-MM-DD, 1901-01-01 to 2100-12-31)\n"
    "       tvdesk-calendar cells YYYY-MM   (1901-01 to 2100-12)\n"
    "       tvdesk-calendar holidays YYYY\n"
    "       tvdesk-calendar pentads FROM TO   (dates YYYY-MM-DD, 1901-01-01 to 2100-12-31)\n";

bool ParseIsoDate(const std::string &text, CivilDateTime &date)
{
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text, 0, 4, year) ||
        !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day))
        return false;
    if (day < 1 || day > DaysInMonth(year, month))
        return false;
    date = {year, month, day, 0, 0, 0};
    return true;
}

bool ParseIsoTime(const std::string &text, CivilDateTime &when)
{
    int hour = 0, minute = 0, second = 0;
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !ReadDigits(text, 0, 2, hour) ||
        !ReadDigits(text, 3, 2, minute) || !ReadDigits(text, 6, 2, second))
        return false;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    when.hour = hour;
    when.minute = minute;
    when.second = second;
    return true;
}

CalendarArgs ParseCalendarArgs(const std::vector<std::string> &args)
{
    if (args.empty())
        return Failure("no command given");
    if (args[0] == "panel")
        return ParsePanel(args);
    if (args[0] == "lunar")
        return ParseDayRange(args, CalendarCommandKind::Lunar);
    if (args[0] == "days")
        return ParseDayRange(args, CalendarCommandKind::Days);
    if (args[0] == "terms")
        return ParseTerms(args);
    if (args[0] == "cells")
        return ParseCells(args);
    if (args[0] == "holidays")
        return ParseHolidays(args);
    if (args[0] == "pentads")
        return ParseDayRange(args, CalendarCommandKind::Pentads);
    return Failure("unknown command: " + args[0]);
}

std::string LunarLine(const CivilDateTime &day)
{
    const LunarDate lunar = GregorianToLunar(day.year, day.month, day.day);
    char line[64];
    const int written = std::snprintf(line, sizeof line, "%04d-%02d-%02d %d %d %d %d", day.year,
                                      day.month, day.day, lunar.year, lunar.month, lunar.day,
                                      lunar.leap ? 1 : 0);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof line)
        return std::string();
    return line;
}

std::string DaysLine(const CivilDateTime &day)
{
    const SexagenaryDate names = SexagenaryOn(day.year, day.month, day.day);
    char date[32];
    const int written = std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    if (!names.valid || written < 0 || static_cast<std::size_t>(written) >= sizeof date)
        return std::string();
    std::string line = std::string(date) + " " + SexagenaryName(names.year) + " " +
                       SexagenaryName(names.month) + " " + SexagenaryName(names.day) + " " +
                       ZodiacAnimal(names.lunarYear);
    const SeasonCount count = SeasonCountOn(day.year, day.month, day.day);
    const char *const dayNames[] = {LunarFestivalOn(day.year, day.month, day.day),
                                    SolarTermName(SolarTermOn(day.year, day.month, day.day)),
                                    count.day == 1 ? count.name : ""};
    for (const char *name : dayNames) {
        if (*name != '\0')
            line += std::string(" ") + name;
    }
    return line;
}

std::string CellsLine(const CivilDateTime &day)
{
    char text[32];
    const int written = std::snprintf(text, sizeof text, "%04d-%02d-%02d | %d", day.year, day.month, day.day, day.day);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof text)
        return std::string();
    std::string line = text;
    const char *mark = OfficialDayMark(OfficialDayOn(day.year, day.month, day.day).kind);
    if (*mark != '\0')
        line += std::string(" | ") + mark;
    for (const CellLine &cellLine : DrawnCellLines(day.year, day.month, day.day))
        line += " | " + cellLine.text;
    return line;
}

std::string HolidayLine(const CivilDateTime &day)
{
    const OfficialDay official = OfficialDayOn(day.year, day.month, day.day);
    char date[32];
    const int written = std::snprintf(date, sizeof date, "%04d-%02d-%02d ", day.year, day.month, day.day);
    if (official.kind == OfficialDayKind::None || written < 0 || static_cast<std::size_t>(written) >= sizeof date)
        return std::string();
    return date + std::string(OfficialDayMark(official.kind)) + " " + official.holiday;
}

std::string PentadLine(const CivilDateTime &day)
{
    const std::string pentad = PentadText(day.year, day.month, day.day);
    char date[32];
    const int written = std::snprintf(date, sizeof date, "%04d-%02d-%02d ", day.year, day.month, day.day);
    if (pentad.empty() || written < 0 || static_cast<std::size_t>(written) >= sizeof date)
        return std::string();
    return date + pentad;
}

std::string TermLine(int year, int index)
{
    const SolarTermDay day = SolarTermDate(year, index);
    if (!day.valid)
        return std::string();
    char date[32];
    const int written = std::snprintf(date, sizeof date, "%04d-%02d-%02d ", year, day.month, day.day);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof date)
        return std::string();
    return date + std::string(SolarTermName(index));
}

namespace {

// The line of a command that prints one line per day.
std::string DayLine(CalendarCommandKind kind, const CivilDateTime &day)
{
    switch (kind) {
    case CalendarCommandKind::Days: return DaysLine(day);
    case CalendarCommandKind::Cells: return CellsLine(day);
    case CalendarCommandKind::Pentads: return PentadLine(day);
    case CalendarCommandKind::Holidays:
    case CalendarCommandKind::Lunar:
    case CalendarCommandKind::Panel:
    case CalendarCommandKind::Terms: break;
    }
    return LunarLine(day);
}

}  // namespace

void RunCalendarCommand(const CalendarCommand &command, std::ostream &out)
{
    if (command.kind == CalendarCommandKind::Panel) {
        out << DatePanelText(command.first);
        return;
    }
    if (command.kind == CalendarCommandKind::Terms) {
        for (int year = command.first.year; year <= command.last.year; ++year) {
            for (int index = 0; index < kSolarTermCount; ++index)
                out << TermLine(year, index) << '\n';
        }
        return;
    }
    if (command.kind == CalendarCommandKind::Holidays) {
        for (const DatedOfficialDay &day : OfficialDaysOfYear(command.first.year))
            out << HolidayLine({day.year, day.month, day.day, 0, 0, 0}) << '\n';
        return;
    }
    const double last = DayValue(command.last);
    for (CivilDateTime day = command.first; DayValue(day) <= last; day = AddSeconds(day, 86400))
        out << DayLine(command.kind, day) << '\n';
}

}  // namespace tvdesk
