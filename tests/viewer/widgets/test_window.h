// Test helpers for the Win32 widget tests: a visible top-level window whose
// procedure lets the menu skin answer first, and message pumping.
#pragma once

#include <windows.h>

#include "screenshot.h"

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
