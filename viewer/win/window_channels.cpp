#include "window_channels.h"

#include <algorithm>
#include <utility>

#include "channel_keys.h"
#include "channel_list_window.h"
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
    if (place < state.buttonChannels.size())
        ToggleFavouriteAt(state, state.buttonChannels[place]);
    else if (FavouriteOfferFor(state, ListIndexOf(state, state.channel)) == FavouriteOffer::Add)
        ToggleFavouriteAt(state, ListIndexOf(state, state.channel));
    return true;
}

bool IsFavourite(const MainWindowState &state, std::size_t index)
{
    if (index >= state.list.channels.size())
        return false;
    if (!state.favourites)
        return std::find(state.buttonChannels.begin(), state.buttonChannels.end(), index) != state.buttonChannels.end();
    return std::find(state.favourites->begin(), state.favourites->end(), state.list.channels[index].key) !=
           state.favourites->end();
}

FavouriteOffer FavouriteOfferFor(const MainWindowState &state, std::size_t index)
{
    if (index >= state.list.channels.size())
        return FavouriteOffer::None;
    if (IsFavourite(state, index))
        return FavouriteOffer::Clear;
    return state.buttonChannels.size() < kButtonChannelCount ? FavouriteOffer::Add : FavouriteOffer::Full;
}

bool ToggleFavouriteAt(MainWindowState &state, std::size_t index)
{
    const FavouriteOffer offer = FavouriteOfferFor(state, index);
    if (offer != FavouriteOffer::Add && offer != FavouriteOffer::Clear)
        return false;
    if (!state.favourites) {
        state.favourites.emplace();
        for (std::size_t shown : state.buttonChannels)
            state.favourites->push_back(state.list.channels[shown].key);
    }
    std::vector<std::string> &keys = *state.favourites;
    const std::string &key = state.list.channels[index].key;
    if (offer == FavouriteOffer::Clear) {
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    } else {
        // The setting's bound: the key kept longest of a channel this list
        // lacks gives way (the favourites of this list are fewer than the
        // buttons).
        if (keys.size() >= kMostSettingTexts) {
            const auto absent = std::find_if(keys.begin(), keys.end(), [&](const std::string &kept) {
                return std::none_of(state.list.channels.begin(), state.list.channels.end(),
                                    [&](const Channel &channel) { return channel.key == kept; });
            });
            if (absent == keys.end())
                return false;
            keys.erase(absent);
        }
        keys.push_back(key);
    }
    WriteFavourites(state);
    PlaceFavourites(state);
    RedrawButtons(state);
    UpdateExtraMenu(state);
    RedrawChannelListRows(state);
    return true;
}

void ToggleCurrentFavourite(MainWindowState &state)
{
    ToggleFavouriteAt(state, ListIndexOf(state, state.channel));
}

void UpdateExtraMenu(MainWindowState &state)
{
    HMENU menu = state.extraMenu.get();
    const bool listed = !state.list.channels.empty();
    // Without a list, a menu without the list's items stays untouched.
    if (!menu || (!listed && GetMenuState(menu, kExtraAllChannels, MF_BYCOMMAND) == static_cast<UINT>(-1)))
        return;
    SetExtraListItems(menu, {listed, FavouriteOfferFor(state, ListIndexOf(state, state.channel))});
    if (!state.highContrast)
        ApplyMenuSkin(menu);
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
    UpdateExtraMenu(state);
    SearchChannelListAgain(state);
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
