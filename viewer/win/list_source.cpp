#include "list_source.h"

#include <cwctype>

#include "channel_name_window.h"
#include "element_ids.h"
#include "list_file.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_channels.h"

namespace tvdesk {

namespace {

constexpr wchar_t kListRefusedNote[] = L"频道列表无法读取，仍用原有频道";
constexpr wchar_t kListRefusedTitle[] = L" - 频道列表无法读取：";
constexpr char kWebListNotFetched[] = "web lists are not downloaded yet";

bool StartsWithNoCase(const std::wstring &text, const wchar_t *prefix)
{
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::towlower(text[i]) != prefix[i])
            return false;
    return true;
}

bool IsWebAddress(const std::wstring &source)
{
    return StartsWithNoCase(source, L"http://") || StartsWithNoCase(source, L"https://");
}

void SayListRefused(MainWindowState &state, const std::string &reason)
{
    const std::wstring title = std::wstring(kMainWindowTitle) + kListRefusedTitle + win32::Utf8ToWide(reason);
    SetWindowTextW(state.window, title.c_str());
    ShowPlayerNote(state, kListRefusedNote);
}

}  // namespace

void LoadListSource(MainWindowState &state, const std::wstring &source)
{
    ChannelListRead read;
    if (IsWebAddress(source))
        read.error = kWebListNotFetched;
    else
        read = ReadChannelListFile(source);
    if (read.ok && read.list.channels.empty()) {
        read.ok = false;
        read.error = "the list holds no channel";
    }
    if (!read.ok) {
        SayListRefused(state, read.error);
        return;
    }
    TakeChannelList(state, std::move(read.list));
}

void LoadListSetting(MainWindowState &state)
{
    if (const std::optional<std::wstring> source = ReadSettingText(kPlaylistSetting))
        LoadListSource(state, *source);
}

void TakeListFromUser(MainWindowState &state, const std::wstring &source)
{
    // Kept even when it cannot be read now: a file may come back, and the
    // user named it.
    WriteSettingText(kPlaylistSetting, source);
    LoadListSource(state, source);
}

bool OnListHanded(MainWindowState &state, const COPYDATASTRUCT &data)
{
    if (data.dwData != kListHandoverTag || !data.lpData || data.cbData == 0 || data.cbData % sizeof(wchar_t) != 0 ||
        data.cbData > kMostSettingChars * sizeof(wchar_t))
        return false;
    const std::wstring source(static_cast<const wchar_t *>(data.lpData), data.cbData / sizeof(wchar_t));
    if (source.find(L'\0') != std::wstring::npos)
        return false;
    TakeListFromUser(state, source);
    return true;
}

}  // namespace tvdesk
