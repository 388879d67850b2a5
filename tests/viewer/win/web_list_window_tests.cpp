// Web lists in the window, in this process, against the tests' own server on
// 127.0.0.1: a list downloaded (also through redirects and gzipped) and
// kept; each kind of failure said in the title; the kept copy serving when
// the server is gone, and at start; a kept copy that is damaged, a link or
// another address's ignored; a newer download abandoning an older one. The
// kept folder lies under a scratch local application data folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <ctime>
#include <fstream>
#include <string>

#include "element_ids.h"
#include "gzip_test_bytes.h"
#include "kept_list_format.h"
#include "kept_list_store.h"
#include "list_source.h"
#include "loopback_server.h"
#include "main_window_fixture.h"
#include "setting_guard.h"
#include "shell_folder_override.h"
#include "system_handles.h"
#include "test_files.h"
#include "test_links.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_text.h"

namespace {

using namespace tvdesk;
using main_window_fixture::PumpMessages;

constexpr wchar_t kTitle[] = L"QTVN 网络电视";
constexpr wchar_t kRefused[] = L"QTVN 网络电视 - 频道列表无法读取：";
constexpr wchar_t kKeptCopy[] = L"QTVN 网络电视 - 频道列表下载失败，正用保存的副本：";

std::string ListOf(int count)
{
    std::string text = "#EXTM3U\n";
    for (int i = 1; i <= count; ++i)
        text += "#EXTINF:-1 group-title=\"网\",网" + std::to_string(i) + "\nhttp://pages.example/" + std::to_string(i) +
                "\n";
    return text;
}

class WebListWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        state.listLimits.totalMs = 20000;
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override
    {
        SetEvent(release.get());
        MainWindowTest::TearDown();
        server.Stop();
    }

    void Answer(const LoopbackRequest &request, LoopbackAnswer &answer)
    {
        const std::string &path = request.target;
        if (path.rfind("/r", 0) == 0) {
            const int left = std::stoi(path.substr(2));
            SendWhole(answer, 302, "", {{"Location", left > 1 ? "/r" + std::to_string(left - 1) : "/list.m3u"}});
        } else if (path == "/list.m3u") {
            SendWhole(answer, 200, ListOf(16));
        } else if (path == "/other.m3u") {
            SendWhole(answer, 200, ListOf(3));
        } else if (path == "/gz") {
            SendWhole(answer, 200, Gzipped(ListOf(5)), {{"Content-Encoding", "gzip"}});
        } else if (path == "/cut") {
            const std::string list = ListOf(16);
            answer.Head(200, "OK", {{"Content-Length", std::to_string(list.size())}, {"Connection", "close"}});
            answer.Body(list.substr(0, list.size() / 2));
        } else if (path == "/ftp") {
            SendWhole(answer, 302, "", {{"Location", "ftp://127.0.0.1/list.m3u"}});
        } else if (path == "/empty") {
            SendWhole(answer, 200, "#EXTM3U\n");
        } else if (path == "/slow") {
            answer.Wait(release.get());
        } else {
            SendWhole(answer, 404, "no such list");
        }
    }

    std::wstring Address(const std::string &path) const { return server.WideAddress(path); }
    std::wstring Title() const { return win32::ReadWindowText(window); }
    std::wstring Note() const
    {
        HWND note = state.fullScreen.nameWindow;
        return note && IsWindowVisible(note) ? win32::ReadWindowText(note) : std::wstring();
    }
    // Until the window has taken the download's end: its posted message.
    bool Downloaded() const
    {
        for (int i = 0; i < 1500 && state.listDownload != 0; ++i) {
            PumpMessages();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return state.listDownload == 0;
    }
    std::wstring KeptFile() const { return KeptListFolder(false) + kKeptListName; }
    bool Kept(const std::wstring &address) const
    {
        return ReadKeptList(KeptListFolder(false), win32::WideToUtf8(address)).has_value();
    }
    void WriteKept(const std::string &bytes) const
    {
        std::ofstream file(win32::WideToUtf8(KeptFile()), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good());
    }

    ScratchFolder local{"web-list-local"};
    ShellFolderOverride localOverride{"Local AppData", local.path()};
    win32::KernelHandle release{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    LoopbackServer server{[this](const LoopbackRequest &request, LoopbackAnswer &answer) { Answer(request, answer); }};
};

TEST_F(WebListWindow, EachAnswerLoadsTheListOrSaysWhyNot)
{
    struct Case {
        const char *path;
        std::size_t channels;  // 0: refused, with `error`
        const char *error;
    };
    const Case cases[] = {
        {"/list.m3u", 16, nullptr},
        {"/r5", 16, nullptr},
        {"/gz", 5, nullptr},
        {"/r6", 0, "more than 5 redirects"},
        {"/missing.m3u", 0, "HTTP 404 Not Found"},
        {"/cut", 0, "the answer broke off before its end"},
        {"/ftp", 0, "a redirect to an address that is not http or https"},
        {"/empty", 0, "the list holds no channel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(KeptListFolder(true).size() > 0);
        DeleteFileW(KeptFile().c_str());
        TakeListFromUser(state, L"");
        LoadListSource(state, Address(c.path));
        ASSERT_TRUE(Downloaded());
        EXPECT_EQ(state.list.channels.size(), c.channels);
        if (c.channels) {
            EXPECT_EQ(Title(), kTitle);
            EXPECT_TRUE(Kept(Address(c.path))) << "the good list is kept for its address";
            EXPECT_TRUE(state.listStatus.lastError.empty());
        } else {
            EXPECT_EQ(Title(), kRefused + win32::Utf8ToWide(c.error));
            EXPECT_EQ(Note(), L"频道列表无法读取，仍用原有频道");
            EXPECT_FALSE(Kept(Address(c.path)));
            EXPECT_EQ(state.listStatus.lastError, c.error);
        }
    }
}

TEST_F(WebListWindow, ASlowAnswerEndsAtTheTimeOut)
{
    state.listLimits.totalMs = 300;
    LoadListSource(state, Address("/slow"));
    EXPECT_NE(state.listDownload, 0u) << "the window does not wait";
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(Title().rfind(kRefused, 0), 0u) << win32::WideToUtf8(Title());
    EXPECT_TRUE(state.list.channels.empty());
}

TEST_F(WebListWindow, ANewerDownloadAbandonsTheOlder)
{
    LoadListSource(state, Address("/slow"));
    LoadListSource(state, Address("/other.m3u"));
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(state.list.channels.size(), 3u);
    // The older one ends now; its end is dropped, nothing is posted.
    SetEvent(release.get());
    state.downloads.AbandonAll();
    PumpMessages();
    EXPECT_EQ(state.list.channels.size(), 3u);
    EXPECT_EQ(Title(), kTitle);
}

TEST_F(WebListWindow, TheKeptCopyServesWhenTheServerIsGoneAndAtStart)
{
    const std::wstring address = Address("/list.m3u");
    LoadListSource(state, address);
    ASSERT_TRUE(Downloaded());
    ASSERT_TRUE(Kept(address));
    server.Stop();

    // A refresh that fails: the kept copy serves, the line and title say so.
    TakeListFromUser(state, L"");
    LoadListSource(state, address);
    EXPECT_EQ(state.list.channels.size(), 16u) << "at once, while the download runs";
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(state.list.channels.size(), 16u);
    EXPECT_TRUE(state.listStatus.keptCopy);
    EXPECT_EQ(Title().rfind(kKeptCopy, 0), 0u) << win32::WideToUtf8(Title());
    EXPECT_EQ(Note(), L"频道列表下载失败，正用保存的副本");

    // At start, a copy younger than 24 hours is not downloaded again; an
    // older one is, and serves meanwhile.
    SettingGuard playlist(kPlaylistSetting);
    ASSERT_TRUE(playlist.WriteText(address));
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "older than 24 hours" : "fresh");
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        WriteKept(EncodeKeptList({win32::WideToUtf8(address), old ? now - 25 * 3600 : now - 60, ListOf(16)}));
        TakeListFromUser(state, L"");
        ASSERT_TRUE(playlist.WriteText(address));
        LoadListSetting(state);
        EXPECT_EQ(state.list.channels.size(), 16u);
        EXPECT_EQ(state.listDownload != 0, old);
        ASSERT_TRUE(Downloaded());
        EXPECT_EQ(state.list.channels.size(), 16u);
    }
}

TEST_F(WebListWindow, AKeptCopyThatIsDamagedALinkOrAnotherAddresssIsIgnored)
{
    const std::wstring address = Address("/list.m3u");
    const std::string good = EncodeKeptList({win32::WideToUtf8(address), static_cast<std::int64_t>(std::time(nullptr)),
                                             ListOf(16)});
    ScratchFolder elsewhere{"web-list-elsewhere"};
    const std::string outside = elsewhere / "channel-list.kept";
    {
        std::ofstream file(outside, std::ios::binary);
        file.write(good.data(), static_cast<std::streamsize>(good.size()));
    }
    ASSERT_FALSE(KeptListFolder(true).empty());
    server.Stop();
    enum class Kind { Damaged, OtherAddress, FileLink, SecondName, FolderLink };
    struct Case {
        const char *what;
        Kind kind;
    };
    const Case cases[] = {
        {"damaged", Kind::Damaged},
        {"another address", Kind::OtherAddress},
        {"a link to a good copy", Kind::FileLink},
        {"a second name of a good copy", Kind::SecondName},
        {"the folder a link", Kind::FolderLink},
    };
    const std::string folder = win32::WideToUtf8(KeptListFolder(false));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileW(KeptFile().c_str());
        switch (c.kind) {
        case Kind::Damaged:
            WriteKept(good.substr(0, good.size() - 3) + "xyz");
            break;
        case Kind::OtherAddress:
            WriteKept(EncodeKeptList({"http://127.0.0.1:1/list.m3u", 0, ListOf(16)}));
            break;
        case Kind::FileLink:
            if (!MakeUnixFileLink(win32::WideToUtf8(KeptFile()), outside))
                continue;
            break;
        case Kind::SecondName:
            ASSERT_TRUE(CreateHardLinkW(KeptFile().c_str(), Widen(outside, CP_UTF8).c_str(), nullptr));
            break;
        case Kind::FolderLink:
            ASSERT_TRUE(RemoveDirectoryW(Widen(folder, CP_UTF8).c_str()));
            ASSERT_TRUE(MakeFolderLink(folder.substr(0, folder.size() - 1), elsewhere.path()));
            break;
        }
        TakeListFromUser(state, L"");
        LoadListSource(state, address);
        EXPECT_TRUE(state.list.channels.empty());
        ASSERT_TRUE(Downloaded());
        EXPECT_TRUE(state.list.channels.empty());
        EXPECT_EQ(Title().rfind(kRefused, 0), 0u) << win32::WideToUtf8(Title());
        if (c.kind == Kind::FileLink)
            RemoveUnixLink(win32::WideToUtf8(KeptFile()));
        if (c.kind == Kind::FolderLink)
            RemoveUnixLink(folder.substr(0, folder.size() - 1));
    }
    EXPECT_TRUE(std::ifstream(outside, std::ios::binary).good()) << "what a link led to stays";
}

}  // namespace
