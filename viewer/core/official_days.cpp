#include "official_days.h"

#include <algorithm>

#include "official_day_table.h"

namespace tvdesk {
namespace {

const OfficialDay kNone = {OfficialDayKind::None, ""};

int DateKey(int year, int month, int day)
{
    return (year * 100 + month) * 100 + day;
}

const OfficialDayRow *RowsEnd()
{
    return kOfficialDayRows + kOfficialDayRowCount;
}

const OfficialDayRow *FirstRowFrom(int date)
{
    return std::lower_bound(kOfficialDayRows, RowsEnd(), date,
                            [](const OfficialDayRow &row, int key) { return row.date < key; });
}

}  // namespace

OfficialDay OfficialDayOn(int year, int month, int day)
{
    // Keys only mean dates for the table's own years; nothing else matches.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return kNone;
    const int date = DateKey(year, month, day);
    const OfficialDayRow *row = FirstRowFrom(date);
    if (row == RowsEnd() || row->date != date)
        return kNone;
    return {row->kind, row->holiday};
}

std::vector<DatedOfficialDay> OfficialDaysOfYear(int year)
{
    std::vector<DatedOfficialDay> days;
    if (year < 1 || year > 9999)
        return days;
    const int end = DateKey(year + 1, 1, 1);
    for (const OfficialDayRow *row = FirstRowFrom(DateKey(year, 1, 1)); row != RowsEnd() && row->date < end; ++row)
        days.push_back({year, row->date / 100 % 100, row->date % 100, {row->kind, row->holiday}});
    return days;
}

const char *OfficialDayMark(OfficialDayKind kind)
{
    switch (kind) {
    case OfficialDayKind::Rest: return "休";
    case OfficialDayKind::Work: return "班";
    case OfficialDayKind::None: break;
    }
    return "";
}

std::string OfficialDayText(const OfficialDay &day)
{
    if (day.kind == OfficialDayKind::None)
        return std::string();
    std::string text = std::string(OfficialDayMark(day.kind)) + " " + day.holiday;
    if (day.kind == OfficialDayKind::Work)
        text += "（调休上班）";
    return text;
}

}  // namespace tvdesk
