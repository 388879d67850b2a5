// The display scale a window is drawn for, in dots per inch (96 is 100 %),
// and lengths of the 96-dpi design at a scale. Asks the system for the
// monitor's own scale where it can tell (Windows 8.1, 10 and later) and for
// the system's scale before.
#pragma once

#include <windows.h>

namespace tvdesk {

inline constexpr int kBaseDpi = 96;

// A length of the 96-dpi design at `dpi`, rounded to the nearest pixel.
inline int ScaleForDpi(int length, int dpi)
{
    return MulDiv(length, dpi, kBaseDpi);
}

// The scale of the monitor the window is on.
int WindowDpi(HWND window);
// The scale of the monitor nearest to a point of the screen.
int PointDpi(POINT point);
// AdjustWindowRectEx with the frame of that scale.
bool AdjustFrameForDpi(RECT &rect, DWORD style, DWORD exStyle, int dpi);

}  // namespace tvdesk
