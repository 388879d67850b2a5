// Arguments and output of tvdesk-calendar:
//   panel YYYY-MM-DD [HH:MM:SS]   the date panel text as the clock tick writes it
//   lunar FROM TO                 one line per day: date, lunar year, month, day, leap
//   terms FROM-YEAR TO-YEAR       one line per solar term: date and name
//   days FROM TO                  one line per day: date, sexagenary year, month
//                                 and day, animal, then the day's names
//   cells YYYY-MM                 one line per day of the month: date, number,
//                                 休 or 班 on a day the holiday notices name,
//                                 then each line of its cell as the month view
//                                 draws it
//   holidays YEAR                 one line per day of the year the holiday
//                                 notices name: date, 休 or 班, the holiday
//   pentads FROM TO               one line per day: date, the term in force,
//                                 初候, 二候 or 三候, the pentad's name
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "date_time.h"

namespace tvdesk {

enum class CalendarCommandKind { Panel, Lunar, Terms, Days, Cells, Holidays, Pentads };

struct CalendarCommand {
    CalendarCommandKind kind;
    CivilDateTime first;  // panel: the moment shown; lunar, days, cells, pentads: the first day;
                          // terms, holidays: the first year
    CivilDateTime last;   // lunar, days, cells, pentads: the last day; terms, holidays: the last year
};

struct CalendarArgs {
    bool ok;
    CalendarCommand command;
    std::string error;  // set when !ok
};

// Reads "YYYY-MM-DD" (a real Gregorian date); the time of day is left 0.
bool ParseIsoDate(const std::string &text, CivilDateTime &date);
// Reads "HH:MM:SS" into the time fields of `when`.
bool ParseIsoTime(const std::string &text, CivilDateTime &when);

// `args` without the program name.
CalendarArgs ParseCalendarArgs(const std::vector<std::string> &args);

// "2023-03-22 2023 2 1 1".
std::string LunarLine(const CivilDateTime &day);

// "2026-12-22 丙午 庚子 庚午 马 冬至 一九": the names are the lunar festival,
// the solar term, and the nine (一九 .. 九九) and the 伏 (初伏, 中伏, 末伏) that
// begin that day.
std::string DaysLine(const CivilDateTime &day);

// "2027-10-08 | 8 | 重阳 | 寒露": the number and the lines below it, as the
// month view at its own size draws the day's cell; the mark in its corner
// after the number on a day the holiday notices name:
// "2027-02-14 | 14 | 班 | 初九 | 情人节".
std::string CellsLine(const CivilDateTime &day);

// "2027-02-05 休 春节", "2027-02-14 班 春节"; "" for a day no notice names.
std::string HolidayLine(const CivilDateTime &day);

// "2027-02-09 立春 二候 蛰虫始振".
std::string PentadLine(const CivilDateTime &day);

// "2008-02-04 立春" for term 2 of 2008.
std::string TermLine(int year, int index);

// Writes the command's output.
void RunCalendarCommand(const CalendarCommand &command, std::ostream &out);

extern const char kCalendarUsage[];

}  // namespace tvdesk
