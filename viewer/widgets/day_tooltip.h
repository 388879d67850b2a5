// The tooltip that shows a day's whole text: a comctl32 tooltip control with
// one tracking tool, the owner window itself (TTF_IDISHWND), shown, placed
// and hidden by the owner. Destroys the control with itself.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace tvdesk {

class DayTooltip {
public:
    DayTooltip() = default;
    ~DayTooltip();
    DayTooltip(const DayTooltip &) = delete;
    DayTooltip &operator=(const DayTooltip &) = delete;

    // Creates the control for `owner`, with `font` for its text; false on failure.
    bool Create(HWND owner, HFONT font);
    HWND get() const { return tip_; }
    // Another font, when the owner's display scale changes.
    void SetFont(HFONT font);

    // Shows `text` (lines joined with "\n") with its top left corner at a
    // point of the owner's client area.
    void Show(const std::wstring &text, POINT clientPoint);
    // Moves the shown text's top left corner to a point of the owner's client area.
    void MoveTo(POINT clientPoint);
    void Hide();

private:
    TTTOOLINFOW Tool(wchar_t *text) const;

    HWND owner_ = nullptr;
    HWND tip_ = nullptr;
};

}  // namespace tvdesk
