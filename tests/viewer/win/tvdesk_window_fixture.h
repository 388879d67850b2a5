// The fixture of the tests that drive tvdesk.exe from outside: a fresh
// program per test, and the addresses the browser box is expected to carry.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "channel_address.h"
#include "channel_table.h"
#include "element_ids.h"
#include "test_files.h"
#include "tvdesk_process.h"

// UTF-8 text, as the portable code speaks it, as Windows wide text.
inline std::wstring Wide(const std::string &utf8) { return Widen(utf8, CP_UTF8); }

// The page address of the channel button named `trigger` ("按钮3").
std::wstring ButtonAddress(const char *trigger);

class TvdeskWindow : public ::testing::Test {
protected:
    void SetUp() override;

    // Waits until the browser box carries `address`: the control takes an
    // address from its own message queue.
    bool BrowserShows(const std::wstring &address);
    // Chooses regional channel `index` in "↓更多↑" and waits for its page;
    // false when no menu came or the page did not follow.
    bool ChooseRegionalChannel(int index);
    // Types `keys` as TvdeskProcess::PressKeys does; the test fails when
    // xdotool cannot be started.
    void Keys(const char *keys, int delayMs = 50);

    SYSTEMTIME started = {};  // just before the program was started
    TvdeskProcess tvdesk;
};
