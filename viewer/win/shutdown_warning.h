// The warning before a timed shutdown acts: a topmost window of its own that
// takes the keyboard and counts down ("将在 N 秒后关机") with 取消 and
// 立即关机. Esc, 取消 or closing it cancels; 立即关机 or the end of the
// countdown switches off through the window's power control.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gdi_objects.h"

namespace tvdesk {

struct MainWindowState;

inline constexpr std::uint64_t kShutdownCountdownMs = 60 * 1000;

struct ShutdownWarning {
    HWND window = nullptr;
    std::uint64_t deadline = 0;  // when the countdown ends, on the window's millisecond clock
    win32::Font font;        // the countdown's
    win32::Font buttonFont;
};

bool RegisterShutdownWarningClass(HINSTANCE instance);
// The armed moment has come: shows the warning, unless one already counts
// down; false when no warning could be shown.
bool StartShutdownWarning(MainWindowState &state);
// Closes the warning without switching off (the main window goes).
void DropShutdownWarning(MainWindowState &state);
// The warning's own keys (Esc, Enter, Tab): true when the message was its.
bool RouteShutdownWarningMessage(MainWindowState &state, MSG &message);

}  // namespace tvdesk
