// The fixture of the tests that drive tvdesk.exe from outside: a fresh
// program per test, and the addresses the browser box is expected to carry.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "channel_address.h"
#include "channel_table.h"
#include "element_ids.h"
#include "tvdesk_process.h"

inline std::wstring Wide(const std::string &utf8)
{
    int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &out[0], needed);
    out.resize(static_cast<size_t>(needed) - 1);
    return out;
}

// The page address of the channel button named `trigger` ("按钮3").
inline std::wstring ButtonAddress(const char *trigger)
{
    return Wide(tvdesk::ChannelAddress(*tvdesk::FindButtonChannel(trigger)));
}

class TvdeskWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetLocalTime(&started);
        ASSERT_TRUE(tvdesk.Start(TVDESK_EXE)) << "tvdesk.exe did not show its window";
    }

    // Waits until the browser box carries `address`: the control takes an
    // address from its own message queue.
    bool BrowserShows(const std::wstring &address)
    {
        return WaitUntil([&] { return tvdesk.Text(tvdesk::kBrowserBox1) == address; }, 5000);
    }

    SYSTEMTIME started = {};  // just before the program was started
    TvdeskProcess tvdesk;
};
