#include "window_channels.h"

#include <algorithm>
#include <utility>

#include "channel_keys.h"
#include "channel_mark.h"
#include "control_names.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "layout.h"
#include "menu_skin.h"
#include "page_reload.h"
#include "popup_menus.h"
#include "viewer_settings.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// The button's place in the order of the two columns, or kButtonChannelCount.
std::size_t ButtonPlace(int buttonId)
{
    const LayoutElement *element = FindElement(buttonId);
    const ChannelEntry *builtIn = element && element->kind == ElementKind::Button ? FindButtonChannel(element->name) : nullptr;
    return builtIn ? static_cast<std::size_t>(builtIn - kButtonChannels) : kButtonChannelCount;
}

void LabelButtons(const MainWindowState &state)
{
    for (std::size_t i = 0; i < kLayoutCount; ++i) {
        if (kLayout[i].kind != ElementKind::Button || ButtonPlace(kLayout[i].id) == kButtonChannelCount)
            continue;
        const ShownChannel channel = ButtonChannel(state, kLayout[i].id);
        HWND button = GetDlgItem(state.window, kLayout[i].id);
        SetWindowTextW(button, ShownChannelName(channel).c_str());
        EnableWindow(button, static_cast<bool>(channel));
    }
}

// The favourites in list order, as many as there are buttons.
void PlaceFavourites(MainWindowState &state)
{
    state.buttonChannels.clear();
    const std::vector<Channel> &channels = state.list.channels;
    for (std::size_t i = 0; i < channels.size() && state.buttonChannels.size() < kButtonChannelCount; ++i)
        if (!state.favourites || std::find(state.favourites->begin(), state.favourites->end(), channels[i].key) !=
                                     state.favourites->end())
            state.buttonChannels.push_back(i);
}

void ReadFavourites(MainWindowState &state)
{
    state.favourites.reset();
    if (!state.remembers)
        return;
    const std::optional<std::vector<std::wstring>> keys = ReadSettingTexts(kFavouritesSetting);
    if (!keys)
        return;
    state.favourites.emplace();
    for (const std::wstring &key : *keys)
        state.favourites->push_back(win32::WideToUtf8(key));
}

void WriteFavourites(const MainWindowState &state)
{
    if (!state.remembers || !state.favourites)
        return;
    std::vector<std::wstring> keys;
    for (const std::string &key : *state.favourites)
        keys.push_back(win32::Utf8ToWide(key));
    WriteSettingTexts(kFavouritesSetting, keys);
}

void RedrawButtons(const MainWindowState &state)
{
    LabelButtons(state);
    for (std::size_t i = 0; i < kLayoutCount; ++i)
        if (ButtonPlace(kLayout[i].id) != kButtonChannelCount)
            InvalidateRect(GetDlgItem(state.window, kLayout[i].id), nullptr, TRUE);
}

}  // namespace

bool ToggleFavourite(MainWindowState &state, HWND button)
{
    const std::size_t place = ButtonPlace(GetDlgCtrlID(button));
    if (state.list.channels.empty() || GetParent(button) != state.window || place == kButtonChannelCount)
        return false;
    if (!state.favourites) {
        state.favourites.emplace();
        for (std::size_t index : state.buttonChannels)
            state.favourites->push_back(state.list.channels[index].key);
    }
    std::vector<std::string> &keys = *state.favourites;
    if (place < state.buttonChannels.size()) {
        const std::string &key = state.list.channels[state.buttonChannels[place]].key;
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    } else if (state.channel.listed && keys.size() < kMostSettingTexts &&
               std::find(keys.begin(), keys.end(), state.channel.listed->key) == keys.end()) {
        keys.push_back(state.channel.listed->key);
    } else {
        return true;
    }
    WriteFavourites(state);
    PlaceFavourites(state);
    RedrawButtons(state);
    return true;
}

ShownChannel ButtonChannel(const MainWindowState &state, int buttonId)
{
    const std::size_t place = ButtonPlace(buttonId);
    if (place == kButtonChannelCount)
        return {};
    if (state.list.channels.empty())
        return &kButtonChannels[place];
    return place < state.buttonChannels.size() ? ListChannelAt(state, state.buttonChannels[place]) : ShownChannel{};
}

int ChannelButtonId(const MainWindowState &state, const ShownChannel &channel)
{
    if (!channel)
        return 0;
    for (std::size_t i = 0; i < kLayoutCount; ++i)
        if (kLayout[i].kind == ElementKind::Button && ButtonChannel(state, kLayout[i].id) == channel)
            return kLayout[i].id;
    return 0;
}

ShownChannel ListChannelAt(const MainWindowState &state, std::size_t index)
{
    if (index >= state.list.channels.size())
        return {};
    return ShownChannel(&state.list.channels[index]);
}

std::size_t ListIndexOf(const MainWindowState &state, const ShownChannel &channel)
{
    const std::vector<Channel> &channels = state.list.channels;
    if (!channel.listed || channels.empty() || channel.listed < channels.data() ||
        channel.listed >= channels.data() + channels.size())
        return kNoListChannel;
    return static_cast<std::size_t>(channel.listed - channels.data());
}

ShownChannel StepChannel(const MainWindowState &state, int step)
{
    if (state.list.channels.empty())
        return &StepButtonChannel(state.channel.builtIn, step);
    const long count = static_cast<long>(state.list.channels.size());
    const std::size_t index = ListIndexOf(state, state.channel);
    const long from = index != kNoListChannel ? static_cast<long>(index) : (step > 0 ? -1 : count);
    return ListChannelAt(state, static_cast<std::size_t>(((from + step) % count + count) % count));
}

void TakeChannelList(MainWindowState &state, ChannelList list)
{
    StopPageRetry(state);
    const ShownChannel left = state.channel;
    state.channel = {};
    state.previousChannel = {};
    state.list = std::move(list);
    state.listNumbers = IndexListNumbers(state.list);
    ReadFavourites(state);
    PlaceFavourites(state);
    HMENU menu = state.list.channels.empty() ? BuildRegionalMenu() : BuildListMenu(state.list);
    RemoveMenuSkin(state.regionalMenu.get());
    state.regionalMenu = win32::OwnedMenu(menu);
    RedrawButtons(state);
    SetWindowTextW(state.window, kMainWindowTitle);
    NamePlayer(state);
    // Nothing chosen from the new channels yet: the player shows the cover.
    if (left) {
        NavigateBrowserBox(state.browser, L"about:blank");
        if (PlayerShown(state))
            SetElementVisible(state, kCover, true);
    }
}

}  // namespace tvdesk
