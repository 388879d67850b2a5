// Which channels the window offers: the built-in ones, or with a list of the
// user's the list's, its first channels on the channel buttons (in the order
// of the two columns), the whole list for the channel keys and numbers.
#pragma once

#include <cstddef>
#include <string>

#include "main_window.h"
#include "popup_menus.h"
#include "shown_channel.h"

namespace tvdesk {

// The channel the button with this element id carries; none for another
// element, or a button past the end of a short list.
ShownChannel ButtonChannel(const MainWindowState &state, int buttonId);
// The id of the button that carries `channel`, or 0 (none, or no button).
int ChannelButtonId(const MainWindowState &state, const ShownChannel &channel);
// The channel after (1) or before (-1) the current one: round the buttons
// without a list, round the whole list with one. From no channel on the
// way, 1 gives the first and -1 the last.
ShownChannel StepChannel(const MainWindowState &state, int step);
// The list's channel at `index`, or none.
ShownChannel ListChannelAt(const MainWindowState &state, std::size_t index);
// Where `channel` stands in the list, or kNoListChannel.
std::size_t ListIndexOf(const MainWindowState &state, const ShownChannel &channel);

// A right-click on a channel button: with a list, the channel it carries
// stops being a favourite, and an empty button makes the current channel
// one; the buttons carry the favourites in list order. False for any other
// window, or without a list.
bool ToggleFavourite(MainWindowState &state, HWND button);

// Whether the list's channel at `index` is a favourite (without the
// setting: whether a button carries it).
bool IsFavourite(const MainWindowState &state, std::size_t index);
// What an item for a favourite offers for the list's channel at `index`
// (kNoListChannel: none): at most as many favourites as buttons.
FavouriteOffer FavouriteOfferFor(const MainWindowState &state, std::size_t index);
// Makes the list's channel at `index` a favourite, or no longer one, as the
// offer for it says; the setting (of a window that remembers), the buttons,
// "附加功能" and the channel list window follow. False when nothing was
// offered.
bool ToggleFavouriteAt(MainWindowState &state, std::size_t index);
// "附加功能" → "加入收藏" / "取消收藏": the current channel.
void ToggleCurrentFavourite(MainWindowState &state);
// The list's items of "附加功能" as the list, the current channel and the
// favourites stand now; without a list the menu is as it always was.
void UpdateExtraMenu(MainWindowState &state);

// Puts `list` in place of what the window offered: the buttons carry its
// favourites (remembered by a window that remembers), by default its first
// channels (an empty list: the built-in ones again), "↓更多↑" opens it
// by group, no channel is chosen and the cover shows.
void TakeChannelList(MainWindowState &state, ChannelList list);

}  // namespace tvdesk
