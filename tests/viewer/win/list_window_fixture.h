// The main window in this process with a list of the user's: the lists the
// cases load, the buttons by place, the keys as the window's routing takes
// them, and the remembered values put back after each case.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel_table.h"
#include "layout.h"
#include "list_source.h"
#include "main_window_fixture.h"
#include "message_routing.h"
#include "setting_guard.h"
#include "test_files.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_text.h"

namespace list_window_fixture {

using namespace tvdesk;
using main_window_fixture::PumpMessages;

inline constexpr wchar_t kTitle[] = L"QTVN 网络电视";

// 16 channels "频道1".."频道16": 1-10 in group 甲组, 11-16 in 乙组; 15 is a
// stream; 16 goes by tvg-chno 316, the others by their place.
inline std::string SixteenChannels()
{
    std::string text = "#EXTM3U\n";
    for (int i = 1; i <= 16; ++i) {
        text += "#EXTINF:-1 group-title=\"" + std::string(i <= 10 ? "甲组" : "乙组") + "\"";
        if (i == 16)
            text += " tvg-chno=\"316\"";
        text += ",频道" + std::to_string(i) + "\n";
        text += i == 15 ? "http://streams.example/live/15.m3u8?token=1\n" : "http://pages.example/" + std::to_string(i) + "\n";
    }
    return text;
}

// The list's bound: 100,000 channels "台1".."台100000", a group "组N" for
// each thousand.
inline std::string HundredThousandChannels()
{
    std::string text;
    text.reserve(4u << 20);
    for (int i = 1; i <= 100000; ++i)
        text += "组" + std::to_string(i / 1000) + ",#genre#\n台" + std::to_string(i) + ",http://p.example/" +
                std::to_string(i) + "\n";
    return text;
}

inline std::wstring ChannelName(int number) { return L"频道" + std::to_wstring(number); }

// The element id of the button in place `place` (0-13) of the two columns.
inline int ButtonInPlace(std::size_t place)
{
    for (std::size_t i = 0; i < kLayoutCount; ++i)
        if (kLayout[i].kind == ElementKind::Button && FindButtonChannel(kLayout[i].name) == &kButtonChannels[place])
            return kLayout[i].id;
    return 0;
}

class ListWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        path = folder / "channels.m3u";
    }

    void WriteList(const std::string &bytes) const
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good());
    }
    void LoadList(const std::string &bytes)
    {
        WriteList(bytes);
        LoadListSource(state, Widen(path, CP_UTF8));
        PumpMessages();
    }

    std::wstring Text(int id) const { return win32::ReadWindowText(Element(id)); }
    std::wstring Title() const { return win32::ReadWindowText(window); }
    bool Pumped(const std::function<bool()> &condition) const
    {
        for (int i = 0; i < 500; ++i) {
            PumpMessages();
            if (condition())
                return true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return condition();
    }
    bool BoxShows(const std::wstring &address) const
    {
        return Pumped([&] { return Text(kPlayer) == address; });
    }
    // The note over the picture, or empty when none shows.
    std::wstring Note() const
    {
        HWND note = state.fullScreen.nameWindow;
        return note && IsWindowVisible(note) ? win32::ReadWindowText(note) : std::wstring();
    }
    bool Key(int focus, WPARAM key)
    {
        MSG message = {};
        message.hwnd = Element(focus);
        message.message = WM_KEYDOWN;
        message.wParam = key;
        message.lParam = 1;
        message.time = GetTickCount();
        return RouteMainWindowMessage(state, message);
    }
    bool Shows(int number) const
    {
        return state.channel.listed && state.channel.listed->name == "频道" + std::to_string(number) &&
               Title() == std::wstring(kTitle) + L" - " + ChannelName(number);
    }

    ScratchFolder folder{"list-window"};
    std::string path;
    // What a window that remembers writes, also as it is destroyed after the
    // case, is put back after that.
    std::vector<std::unique_ptr<SettingGuard>> remembered = [] {
        std::vector<std::unique_ptr<SettingGuard>> guards;
        for (const wchar_t *name : kRememberedSettings)
            guards.push_back(std::make_unique<SettingGuard>(name));
        return guards;
    }();
};

}  // namespace list_window_fixture
