#include "shutdown_row.h"

#include <commctrl.h>

#include <string>

#include "element_ids.h"
#include "wide_text.h"

namespace tvdesk {

CivilDateTime ToCivil(const SYSTEMTIME &time)
{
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
    SetDlgItemTextW(window, kEditBox1, std::to_wstring(moment.hour).c_str());
    SetDlgItemTextW(window, kEditBox2, std::to_wstring(moment.minute).c_str());
    SetDlgItemTextW(window, kEditBox3, std::to_wstring(moment.second).c_str());
    SYSTEMTIME date = ToSystemTime(moment);
    SendMessageW(GetDlgItem(window, kDateBox1), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
}

ShutdownFields ReadShutdownRow(HWND window)
{
    ShutdownFields fields = {};
    SYSTEMTIME date = {};
    if (SendMessageW(GetDlgItem(window, kDateBox1), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)) ==
        GDT_VALID) {
        fields.year = date.wYear;
        fields.month = date.wMonth;
        fields.day = date.wDay;
    }
    fields.hour = WideToUtf8(ReadWindowText(GetDlgItem(window, kEditBox1)));
    fields.minute = WideToUtf8(ReadWindowText(GetDlgItem(window, kEditBox2)));
    fields.second = WideToUtf8(ReadWindowText(GetDlgItem(window, kEditBox3)));
    return fields;
}

}  // namespace tvdesk
