// A lunar month view made afresh for each case inside one host window that
// the suite shares: under Wine without a window manager, hiding or
// destroying a shown top-level window waits two seconds.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "lunar_month_view.h"
#include "test_window.h"

inline constexpr int kViewWidth = 365;
inline constexpr int kViewHeight = 262;
inline constexpr int kViewId = 101;

class MonthViewFixture : public ::testing::Test {
protected:
    // Room for the view at 200 %.
    static void SetUpTestSuite() { host = new TestWindow(760, 560); }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(RegisterLunarMonthView(GetModuleHandleW(nullptr)));
        ASSERT_NE(nullptr, host->get());
        view = CreateLunarMonthView(host->get(), kViewId, 0, 0, kViewWidth, kViewHeight);
        ASSERT_NE(nullptr, view);
        PumpMessages();
    }

    void TearDown() override
    {
        if (view)
            DestroyWindow(view);
        PumpMessages();
    }

    bool SetMonth(int year, int month)
    {
        return SendMessageW(view, LMV_SETMONTH, static_cast<WPARAM>(year), month) == TRUE;
    }

    int SelectedDay() const { return static_cast<int>(SendMessageW(view, LMV_GETSELDAY, 0, 0)); }

    static inline TestWindow *host = nullptr;
    HWND view = nullptr;
};
