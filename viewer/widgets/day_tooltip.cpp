#include "day_tooltip.h"

namespace tvdesk {
namespace {

// Wide enough for the longest festival text on one line.
const int kMaxTipWidth = 480;

// The tooltip breaks lines at CR LF.
std::wstring WithCrLf(const std::wstring &text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

}  // namespace

DayTooltip::~DayTooltip()
{
    if (tip_)
        DestroyWindow(tip_);
}

// The version 2 size is understood by comctl32 5 and 6 alike.
TTTOOLINFOW DayTooltip::Tool(wchar_t *text) const
{
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner_;
    tool.uId = reinterpret_cast<UINT_PTR>(owner_);
    tool.lpszText = text;
    return tool;
}

bool DayTooltip::Create(HWND owner, HFONT font)
{
    owner_ = owner;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           instance, nullptr);
    if (!tip_)
        return false;
    wchar_t empty[] = L"";
    TTTOOLINFOW tool = Tool(empty);
    if (!SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
        DestroyWindow(tip_);
        tip_ = nullptr;
        return false;
    }
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    if (font)
        SendMessageW(tip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return true;
}

void DayTooltip::SetFont(HFONT font)
{
    if (tip_ && font)
        SendMessageW(tip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void DayTooltip::Show(const std::wstring &text, POINT clientPoint)
{
    if (!tip_)
        return;
    std::wstring lines = WithCrLf(text);
    TTTOOLINFOW tool = Tool(&lines[0]);
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    POINT screen = clientPoint;
    ClientToScreen(owner_, &screen);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void DayTooltip::MoveTo(POINT clientPoint)
{
    if (!tip_)
        return;
    POINT screen = clientPoint;
    ClientToScreen(owner_, &screen);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
}

void DayTooltip::Hide()
{
    if (!tip_)
        return;
    TTTOOLINFOW tool = Tool(nullptr);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace tvdesk
