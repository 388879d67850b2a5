// Saves what a window shows on screen as a 24-bit BMP file, for a person to look at.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// `name` is a file name inside the folder named by TVDESK_ARTIFACTS (a Unix
// path); false when the variable is unset or the file cannot be written.
bool SaveWindowPicture(HWND window, const std::string &name);

// What a rectangle of the window's client area shows on screen now, in the
// format of CaptureFormat; empty when it cannot be read.
std::vector<BYTE> ScreenPixels(HWND window, const RECT &clientArea);
