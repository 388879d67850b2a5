// Closing the desktop client's windows: each window is asked to close and its
// process waited for; a window that will not go ends the search.
#include "test_files.h"
#include "window_closing.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace plugsetup;

namespace {

// Short waits keep the refusing cases quick; the installer itself waits 100 polls.
constexpr int kShortWait = 3;
// A client that does end is waited for as long as a loaded machine needs: the
// wait returns as soon as it has ended, so only a failing case takes it whole.
constexpr int kUntilItEnds = 600;

std::unique_ptr<ChildProcess> StartClient(const std::string &options, const char *title, int windows = 1)
{
    auto client = std::make_unique<ChildProcess>();
    EXPECT_TRUE(client->Start(WinePath(FAKE_CLIENT_EXE), options)) << options;
    // The windows of one client appear together; wait for the last of them.
    DWORD start = GetTickCount();
    for (;;) {
        int found = 0;
        for (HWND w = FindWindowA(nullptr, title); w != nullptr; w = FindWindowExA(nullptr, w, nullptr, title))
            ++found;
        if (found >= windows || GetTickCount() - start > 10000)
            break;
        Sleep(50);
    }
    return client;
}

TEST(WindowClosing, NoWindowNoWait)
{
    DWORD start = GetTickCount();
    EXPECT_TRUE(CloseFirstWindow("QTVN Box", kProcessWaitPolls));
    EXPECT_TRUE(CloseEveryWindow("QTVN Live", kProcessWaitPolls));
    EXPECT_LT(GetTickCount() - start, 1000u);
}

TEST(WindowClosing, EveryLiveWindowIsClosedInTurn)
{
    std::vector<std::unique_ptr<ChildProcess>> clients;
    for (int i = 0; i < 3; ++i)
        clients.push_back(StartClient("--live 1", "QTVN Live", i + 1));

    EXPECT_TRUE(CloseEveryWindow("QTVN Live", kUntilItEnds));
    EXPECT_EQ(FindWindowA(nullptr, "QTVN Live"), nullptr);
    for (const auto &client : clients)
        EXPECT_EQ(client->WaitForExit(0), 0u);
}

TEST(WindowClosing, BoxWhoseProcessEndsCountsAsClosed)
{
    auto client = StartClient("--box", "QTVN Box");
    EXPECT_TRUE(CloseFirstWindow("QTVN Box", kUntilItEnds));
    EXPECT_EQ(client->WaitForExit(0), 0u);
}

TEST(WindowClosing, ProcessOutlivingItsWindowTimesOut)
{
    auto client = StartClient("--box --linger", "QTVN Box");
    EXPECT_FALSE(CloseFirstWindow("QTVN Box", kShortWait));
    EXPECT_EQ(FindWindowA(nullptr, "QTVN Box"), nullptr);
    EXPECT_TRUE(client->Running());
}

TEST(WindowClosing, LiveWindowRefusingToCloseEndsTheSearch)
{
    auto stubborn = StartClient("--live 1 --ignore-close", "QTVN Live");
    DWORD start = GetTickCount();
    EXPECT_FALSE(CloseEveryWindow("QTVN Live", kShortWait));
    // Two attempts of (kShortWait + 1) polls each, not an endless search.
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_NE(FindWindowA(nullptr, "QTVN Live"), nullptr);
    EXPECT_TRUE(stubborn->Running());
}

// A client that answers every close with a new window, and one that never
// handles a message: the search ends, with the client still running, long
// before the client ends by itself.
TEST(WindowClosing, LiveWindowsThatNeverGoEndTheSearch)
{
    struct Case {
        const char *name;
        const char *options;
    } cases[] = {
        {"re-created on every close", "--live 1 --recreate"},
        {"not handling messages", "--live 1 --hang"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto stubborn = StartClient(c.options, "QTVN Live");
        EXPECT_FALSE(CloseEveryWindow("QTVN Live", kShortWait));
        EXPECT_NE(FindWindowA(nullptr, "QTVN Live"), nullptr);
        EXPECT_TRUE(stubborn->Running());
    }
}

}  // namespace
