#include "control_names.h"

#include <oleacc.h>

#include <string>

#include "accessible_names.h"
#include "day_speech.h"
#include "element_ids.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// A box takes the name of the label before it; these have none that fits
// (the label of each time box stands after it, the lottery boxes share one
// heading), so they are named here.
struct ControlName {
    int id;
    const wchar_t *name;
    long role;  // 0: the control's own
};

constexpr ControlName kControlNames[] = {
    {kShutdownDate, L"关机日期", 0},
    {kShutdownHour, L"时", 0},
    {kShutdownMinute, L"分", 0},
    {kShutdownSecond, L"秒", 0},
    {kLotteryDigit1, L"第 1 位", 0},
    {kLotteryDigit2, L"第 2 位", 0},
    {kLotteryDigit3, L"第 3 位", 0},
    {kLotteryDigit4, L"第 4 位", 0},
    {kLotteryDigit5, L"第 5 位", 0},
    {kLotteryDigit6, L"第 6 位", 0},
    {kLotteryDigit7, L"第 7 位", 0},
    {kCover, L"QTVN 网络电视 封面", ROLE_SYSTEM_GRAPHIC},
};

const wchar_t kPlayerName[] = L"播放器：";

}  // namespace

void NameWindowControls(const MainWindowState &state)
{
    for (const ControlName &control : kControlNames)
        win32::SetAccessibleName(GetDlgItem(state.window, control.id), control.name, control.role);
    NamePlayer(state);
}

void NamePlayer(const MainWindowState &state)
{
    std::wstring name = kPlayerName;
    if (state.channel)
        name += ShownChannelName(state.channel);
    win32::SetAccessibleName(state.browser.host, name);
}

void NameDatePanel(const MainWindowState &state, const CivilDateTime &now)
{
    win32::SetAccessibleName(GetDlgItem(state.window, kDate), win32::Utf8ToWide(DatePanelSpokenText(now)));
}

}  // namespace tvdesk
