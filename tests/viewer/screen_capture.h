// Saves what a window shows on screen as a 24-bit BMP file, for a person to look at.
#pragma once

#include <windows.h>

#include <string>

// `name` is a file name inside the folder named by TVDESK_ARTIFACTS (a Unix
// path); false when the variable is unset or the file cannot be written.
bool SaveWindowPicture(HWND window, const std::string &name);
