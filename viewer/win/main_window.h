// The tvdesk main window: its elements, pictures, fonts and pop-up menus,
// owned for the window's lifetime.
#pragma once

#include <windows.h>

#include <vector>

#include "browser_box.h"
#include "owned_handles.h"
#include "system_power_control.h"

namespace tvdesk {

struct MainWindowState {
    HWND window = nullptr;
    BrowserBox browser;  // 超文本浏览框1
    OwnedGdiObject background;
    OwnedGdiObject cover;
    OwnedGdiObject backgroundBrush;  // the background as a pattern, behind transparent labels
    OwnedGdiObject coverBrush;       // the cover as a pattern, behind 标签1 while the cover shows
    std::vector<OwnedGdiObject> labelBrushes;  // by layout row; set where a label has its own background
    std::vector<OwnedGdiObject> fonts;
    OwnedMenu regionalMenu;  // "地方卫视"
    OwnedMenu extraMenu;     // "附加功能"
    SystemPowerControl power;
};

// Registers the window classes the main window needs.
bool RegisterMainWindowClasses(HINSTANCE instance);
// Creates the main window with every element; `state` must outlive it.
HWND CreateMainWindow(HINSTANCE instance, MainWindowState &state);

}  // namespace tvdesk
