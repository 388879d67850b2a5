#include "list_source.h"

#include <ctime>
#include <cwctype>

#include "channel_name_window.h"
#include "element_ids.h"
#include "kept_list_store.h"
#include "list_dialog.h"
#include "list_file.h"
#include "list_refresh.h"
#include "viewer_settings.h"
#include "web_redirect.h"
#include "wide_text.h"
#include "window_channels.h"
#include "window_commands.h"

namespace tvdesk {

namespace {

constexpr wchar_t kListRefusedNote[] = L"频道列表无法读取，仍用原有频道";
constexpr wchar_t kListRefusedTitle[] = L" - 频道列表无法读取：";
constexpr wchar_t kKeptCopyNote[] = L"频道列表下载失败，正用保存的副本";
constexpr wchar_t kKeptCopyTitle[] = L" - 频道列表下载失败，正用保存的副本：";

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

bool IsWebAddress(const std::wstring &source)
{
    return !WebScheme(win32::WideToUtf8(source)).empty();
}

void SayInTitle(MainWindowState &state, const wchar_t *what, const std::string &reason, const wchar_t *note)
{
    const std::wstring title = std::wstring(kMainWindowTitle) + what + win32::Utf8ToWide(reason);
    SetWindowTextW(state.window, title.c_str());
    ShowPlayerNote(state, note);
}

// Reads `bytes` as a list; refused too when it holds no channel.
ChannelListRead ReadWithChannels(ChannelListRead read)
{
    if (read.ok && read.list.channels.empty()) {
        read.ok = false;
        read.error = "the list holds no channel";
    }
    return read;
}

// Takes `list` in place of the window's, choosing again the channel shown
// when the new list has it (a refresh keeps what is watched).
void TakeListKeepingChannel(MainWindowState &state, ChannelList list)
{
    const std::string watched = state.channel.listed ? state.channel.listed->key : std::string();
    TakeChannelList(state, std::move(list));
    if (watched.empty())
        return;
    for (std::size_t i = 0; i < state.list.channels.size(); ++i)
        if (state.list.channels[i].key == watched) {
            SelectChannel(state, ListChannelAt(state, i));
            return;
        }
}

void Failed(MainWindowState &state, const std::string &reason)
{
    state.listStatus.lastError = reason;
    SayInTitle(state, kListRefusedTitle, reason, kListRefusedNote);
}

// The kept copy of `source`, taken when the window does not show it yet;
// false when there is none that reads.
bool TakeKeptCopy(MainWindowState &state, const std::wstring &source)
{
    const std::optional<KeptList> kept = ReadKeptList(KeptListFolder(false), win32::WideToUtf8(source));
    if (!kept)
        return false;
    if (state.listStatus.keptCopy && state.listStatus.source == source && !state.list.channels.empty())
        return true;
    ChannelListRead read = ReadWithChannels(ReadChannelList(kept->bytes));
    if (!read.ok)
        return false;
    TakeListKeepingChannel(state, std::move(read.list));
    state.listStatus.refreshedAt = kept->downloadedAt;
    state.listStatus.keptCopy = true;
    return true;
}

void StartDownload(MainWindowState &state, const std::wstring &source)
{
    state.listDownload = state.downloads.Start(state.window, kListDownloadedMessage, source, state.listLimits);
}

void LoadWebList(MainWindowState &state, const std::wstring &source, bool now)
{
    state.listStatus.source = source;
    if (!TakeKeptCopy(state, source)) {
        now = true;
    } else if (!now) {
        now = KeptListDue(state.listStatus.refreshedAt, Now());
    }
    if (now)
        StartDownload(state, source);
    ShowListStatus(state);
}

}  // namespace

void LoadListSource(MainWindowState &state, const std::wstring &source)
{
    if (IsWebAddress(source)) {
        LoadWebList(state, source, true);
        return;
    }
    state.listDownload = 0;
    state.listStatus.source = source;
    state.listStatus.keptCopy = false;
    ChannelListRead read = ReadWithChannels(ReadChannelListFile(source));
    if (!read.ok) {
        Failed(state, read.error);
    } else {
        state.listStatus.lastError.clear();
        state.listStatus.refreshedAt = Now();
        TakeListKeepingChannel(state, std::move(read.list));
    }
    ShowListStatus(state);
}

void LoadListSetting(MainWindowState &state)
{
    const std::optional<std::wstring> source = ReadSettingText(kPlaylistSetting);
    if (!source)
        return;
    if (IsWebAddress(*source))
        LoadWebList(state, *source, false);
    else
        LoadListSource(state, *source);
}

void TakeListFromUser(MainWindowState &state, const std::wstring &source)
{
    if (source.empty()) {
        RemoveSetting(kPlaylistSetting);
        state.listDownload = 0;
        state.listStatus = ListStatus();
        TakeChannelList(state, ChannelList());
        ShowListStatus(state);
        return;
    }
    // Kept even when it cannot be read now: a file may come back, and the
    // user named it.
    WriteSettingText(kPlaylistSetting, source);
    LoadListSource(state, source);
}

void RefreshList(MainWindowState &state)
{
    if (!state.listStatus.source.empty())
        LoadListSource(state, state.listStatus.source);
}

void OnListDownloaded(MainWindowState &state, unsigned number)
{
    if (number == 0 || number != state.listDownload)
        return;
    std::optional<FetchResult> fetched = state.downloads.Take(number);
    if (!fetched)
        return;
    state.listDownload = 0;
    const std::wstring source = state.listStatus.source;
    ChannelListRead read;
    if (fetched->ok)
        read = ReadWithChannels(ReadChannelList(fetched->bytes));
    else
        read.error = fetched->error;
    if (read.ok) {
        const KeptList kept{win32::WideToUtf8(source), Now(), std::move(fetched->bytes)};
        WriteKeptList(KeptListFolder(true), kept);
        state.listStatus.lastError.clear();
        state.listStatus.refreshedAt = kept.downloadedAt;
        state.listStatus.keptCopy = false;
        TakeListKeepingChannel(state, std::move(read.list));
    } else if (TakeKeptCopy(state, source)) {
        state.listStatus.lastError = read.error;
        SayInTitle(state, kKeptCopyTitle, read.error, kKeptCopyNote);
    } else {
        Failed(state, read.error);
    }
    ShowListStatus(state);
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
