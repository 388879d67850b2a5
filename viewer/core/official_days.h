// The official rest days (休) and make-up workdays (班) that the State
// Council's holiday notices name, one notice a year from the one for 2007
// (whose first days fall in December 2006) to the one for 2027, with the
// notices that changed a year after it (2015, 2019, 2020). A day no notice
// names has none, whatever its year. Names are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace tvdesk {

enum class OfficialDayKind {
    None,  // no notice names the day
    Rest,  // 休: a day off the notice names (放假, 调休, 补休)
    Work,  // 班: a weekend day the notice makes a workday (上班)
};

struct OfficialDay {
    OfficialDayKind kind;
    const char *holiday;  // the notice's heading: "春节", "中秋节、国庆节"; "" for None
};

OfficialDay OfficialDayOn(int year, int month, int day);

struct DatedOfficialDay {
    int year;
    int month;
    int day;
    OfficialDay official;
};

// The named days whose date lies in `year`, by date: the days of the
// notice for the next year that fall in December among them.
std::vector<DatedOfficialDay> OfficialDaysOfYear(int year);

// "休", "班", or "" for None.
const char *OfficialDayMark(OfficialDayKind kind);

// What the day's whole text says of it: "休 春节", "班 春节（调休上班）", or
// "" for a day no notice names.
std::string OfficialDayText(const OfficialDay &day);

}  // namespace tvdesk
