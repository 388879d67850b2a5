// The main window in this process, with clocks the test sets and a
// power-off that only counts.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

#include <cstdint>

#include "element_ids.h"
#include "main_window.h"

namespace main_window_fixture {

class TestClock final : public tvdesk::LocalClock {
public:
    tvdesk::CivilDateTime Now() override { return now; }
    tvdesk::CivilDateTime now = {2023, 10, 29, 1, 30, 0};
};

class TestMilliseconds final : public tvdesk::MillisecondClock {
public:
    std::uint64_t Milliseconds() override { return now; }
    std::uint64_t now = 7000000;
};

class CountingPower final : public tvdesk::PowerControl {
public:
    void PowerOff() override { ++calls; }
    int calls = 0;
};

inline void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        // Once for the process: the suites of one program share the classes.
        static const bool registered = tvdesk::RegisterMainWindowClasses(GetModuleHandleW(nullptr));
        ASSERT_TRUE(registered);
    }
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override
    {
        state.clock = &clock;
        state.power = &power;
        state.millisecondClock = &ticks;
        window = tvdesk::CreateMainWindow(GetModuleHandleW(nullptr), state);
        ASSERT_NE(window, nullptr);
        PumpMessages();
    }
    void TearDown() override
    {
        if (window)
            DestroyWindow(window);
        PumpMessages();
    }

    HWND Element(int id) const { return GetDlgItem(window, id); }

    // One tick of 时钟1 at the given moment.
    void TickAt(const tvdesk::CivilDateTime &now)
    {
        clock.now = now;
        SendMessageW(window, WM_TIMER, tvdesk::kClockTimer, 0);
    }
    // Ticks once a second for `seconds` seconds from `from`.
    void TickFor(const tvdesk::CivilDateTime &from, long long seconds)
    {
        for (long long s = 0; s < seconds; ++s)
            TickAt(tvdesk::AddSeconds(from, s));
    }

    // The shutdown warning, while it shows.
    HWND Warning() const { return state.shutdownWarning.window; }
    // Cancels the warning as its 取消 button does; false when none shows.
    bool CancelWarning()
    {
        HWND warning = Warning();
        if (!warning)
            return false;
        SendMessageW(warning, WM_COMMAND, IDCANCEL, 0);
        return Warning() == nullptr && !IsWindow(warning);
    }

    TestClock clock;
    TestMilliseconds ticks;
    CountingPower power;
    tvdesk::MainWindowState state;
    HWND window = nullptr;
};

}  // namespace main_window_fixture

using main_window_fixture::MainWindowTest;
