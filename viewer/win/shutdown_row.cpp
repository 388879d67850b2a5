/*
 * Carries the shutdown moment between the row's controls and the portable date-time types, and
 * keeps the row's status line current. Writing puts a CivilDateTime into three edit boxes and the
 * date box; reading returns the box texts unchecked, so a half-typed or wrong entry can still be
 * judged and shown. The kTimeBoxes table ties each edit box id to its field, and both the setup of
 * the boxes and the check for invalid ones go through it. Nothing is stored here: the controls
 * themselves hold the moment.
 */
#include "shutdown_row.h"

#include <commctrl.h>

#include <string>

#include "element_ids.h"
#include "shutdown_status.h"
#include "wide_text.h"
#include "window_text.h"

namespace tvdesk {

namespace {

struct TimeBox {
    int id;
    ShutdownField field;
};

constexpr TimeBox kTimeBoxes[] = {
    {kShutdownHour, ShutdownField::Hour},
    {kShutdownMinute, ShutdownField::Minute},
    {kShutdownSecond, ShutdownField::Second},
};

// Two digits hold every valid value; the range is checked on the text.
constexpr WPARAM kTimeBoxLimit = 2;

}  // namespace

void PrepareShutdownFields(HWND window)
{
    for (const TimeBox &box : kTimeBoxes) {
        HWND edit = GetDlgItem(window, box.id);
        // ES_NUMBER is added to the styles the box already has. It stops typed letters but not
        // pasted ones, so the text still has to be checked.
        SetWindowLongPtrW(edit, GWL_STYLE, GetWindowLongPtrW(edit, GWL_STYLE) | ES_NUMBER);
        SendMessageW(edit, EM_SETLIMITTEXT, kTimeBoxLimit, 0);
    }
}

bool ShutdownFieldInvalid(HWND box)
{
    const int id = GetDlgCtrlID(box);
    for (const TimeBox &timeBox : kTimeBoxes)
        if (timeBox.id == id)
            return !ShutdownFieldValid(timeBox.field, win32::WideToUtf8(win32::ReadWindowText(box)));
    // A control outside the table, such as the date box, does not count as invalid.
    return false;
}

void ShowShutdownStatus(HWND window, const ShutdownWatch &watch, const ShutdownFields &fields,
                        const CivilDateTime &now)
{
    const std::wstring text = win32::Utf8ToWide(ShutdownStatusText(watch, fields, now));
    HWND status = GetDlgItem(window, kShutdownStatus);
    // Written only when it changes: a label written every second flickers.
    if (win32::ReadWindowText(status) != text)
        SetWindowTextW(status, text.c_str());
}

CivilDateTime ToCivil(const SYSTEMTIME &time)
{
    // The weekday and the milliseconds are dropped.
    return CivilDateTime{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

SYSTEMTIME ToSystemTime(const CivilDateTime &civil)
{
    SYSTEMTIME time = {};
    time.wYear = static_cast<WORD>(civil.year);
    time.wMonth = static_cast<WORD>(civil.month);
    time.wDay = static_cast<WORD>(civil.day);
    time.wHour = static_cast<WORD>(civil.hour);
    time.wMinute = static_cast<WORD>(civil.minute);
    time.wSecond = static_cast<WORD>(civil.second);
    // The date box works out the weekday itself; DayOfWeek is left 0.
    return time;
}

void WriteShutdownRow(HWND window, const CivilDateTime &moment)
{
    // The numbers go in unpadded: 7:05:00 fills the boxes with 7, 5 and 0.
    SetDlgItemTextW(window, kShutdownHour, std::to_wstring(moment.hour).c_str());
    SetDlgItemTextW(window, kShutdownMinute, std::to_wstring(moment.minute).c_str());
    SetDlgItemTextW(window, kShutdownSecond, std::to_wstring(moment.second).c_str());
    SYSTEMTIME date = ToSystemTime(moment);
    SendMessageW(GetDlgItem(window, kShutdownDate), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
}

ShutdownFields ReadShutdownRow(HWND window)
{
    ShutdownFields fields = {};
    SYSTEMTIME date = {};
    // Without a valid date from the box, year, month and day keep the values they got from the
    // empty initializer.
    if (SendMessageW(GetDlgItem(window, kShutdownDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)) ==
        GDT_VALID) {
        fields.year = date.wYear;
        fields.month = date.wMonth;
        fields.day = date.wDay;
    }
    fields.hour = win32::WideToUtf8(win32::ReadWindowText(GetDlgItem(window, kShutdownHour)));
    fields.minute = win32::WideToUtf8(win32::ReadWindowText(GetDlgItem(window, kShutdownMinute)));
    fields.second = win32::WideToUtf8(win32::ReadWindowText(GetDlgItem(window, kShutdownSecond)));
    return fields;
}

}  // namespace tvdesk
