// Test helpers for the Win32 widget tests: a visible top-level window whose
// procedure lets the menu skin answer first, message pumping and GDI
// screenshots saved as BMP files under TVDESK_ARTIFACTS.
#pragma once

#include <windows.h>

#include <string>

class TestWindow {
public:
    TestWindow(int clientWidth, int clientHeight);
    ~TestWindow();
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    HWND get() const { return window_; }
    // WM_MEASUREITEM and WM_DRAWITEM messages the menu skin handled.
    int skinMeasured() const;
    int skinDrawn() const;

private:
    HWND window_;
};

// Delivers the messages waiting for this thread.
void PumpMessages();

// The Windows path of a file under TVDESK_ARTIFACTS, or empty when unset.
std::wstring ArtifactPath(const char *fileName);

// Copies a rectangle of a device context into a 24-bit BMP file; an empty
// string on success, otherwise what failed.
std::string SaveScreenshot(HDC source, const RECT &area, const std::wstring &path);
