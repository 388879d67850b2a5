/*
 * Turns a command id into a change of the window. RunWindowCommand tries the fixed routes first,
 * then the id ranges of the two channel menus, then the channel buttons. Menus and buttons that
 * carry a channel end in SelectChannel, which sets state.channel and has the player, marks, menu
 * and title follow it. The other commands show or hide elements, pop up a menu or act on the
 * window itself.
 */
#include "window_commands.h"

#include <chrono>
#include <random>
#include <string>

#include "channel_change.h"
#include "channel_list_window.h"
#include "channel_mark.h"
#include "channel_name_window.h"
#include "control_names.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "focus_keeping.h"
#include "layout.h"
#include "list_dialog.h"
#include "open_address.h"
#include "page_reload.h"
#include "player_area.h"
#include "popup_menus.h"
#include "remembered_state.h"
#include "wide_text.h"
#include "viewer_config.h"
#include "window_channels.h"
#include "window_keys.h"

namespace tvdesk {

namespace {

// A command fits in the table only if it needs nothing but the state. SelectChannel also needs a
// channel, so RunWindowCommand reaches it by working one out from the id.
struct CommandRoute {
    int id;
    void (*run)(MainWindowState &);
};

constexpr CommandRoute kRoutes[] = {
    {kRegionalMenuButton, OpenRegionalMenu},
    {kToolsButton, ShowToolsPanel},
    {kBackToPlayerButton, BackToPlayer},
    {kCalendarShowButton, ShowCalendar},
    {kCalendarHideButton, HideCalendar},
    {kLotteryButton, PickLotteryDigits},
    {kExtraMenuLabel, OpenExtraMenu},
    {kExtraClose, CloseProgram},
    {kExtraMinimize, Minimize},
    {kExtraContact, ContactAuthor},
    {kExtraChannelList, OpenListDialog},
    {kExtraAllChannels, OpenChannelListWindow},
    {kExtraFavourite, ToggleCurrentFavourite},
};

constexpr int kLotteryBoxes[] = {kLotteryDigit1, kLotteryDigit2, kLotteryDigit3, kLotteryDigit4,
                                 kLotteryDigit5, kLotteryDigit6, kLotteryDigit7};

}  // namespace

void SelectChannel(MainWindowState &state, ShownChannel channel)
{
    // An empty channel comes from a button or menu entry past the end of a short list. It changes
    // nothing, and a number being typed goes on waiting.
    if (!channel)
        return;
    // Whatever chose this channel, a number still being typed chose nothing.
    DropWaitingNumber(state);
    // Called while state.channel still holds the channel being left, so both the old and the new
    // one can be told here; it must stay above the assignment.
    NoteChannelChange(state, channel);
    const bool stream = ShownChannelIsStream(channel);
    // A stream has no page of its own, and about:blank takes the place of the page that would
    // otherwise stay loaded in the box.
    NavigateBrowserBox(state.browser, stream ? std::wstring(L"about:blank")
                                             : win32::Utf8ToWide(ShownChannelAddress(channel)));
    // Kept because the marks and the title need the channel that was left as well as the new one.
    const ShownChannel previous = state.channel;
    state.channel = channel;
    ShowChannelInPlayer(state);
    RememberChannel(state);
    UpdateExtraMenu(state);
    RedrawChannelMarks(state, previous);
    MarkChannelInTitleAndMenu(state, previous);
    NamePlayer(state);
    SetElementVisible(state, kCover, false);
    // A channel chosen while the tools panel is in front is there to be watched.
    if (!PlayerShown(state))
        BackToPlayer(state);
}

void OpenRegionalMenu(MainWindowState &state)
{
    PopUpForElement(state.window, state.regionalMenu.get(), GetDlgItem(state.window, kRegionalMenuButton));
}

void ShowToolsPanel(MainWindowState &state)
{
    StopPageRetry(state);
    SetElementVisible(state, kProgramLabel, false);
    SetElementVisible(state, kCover, false);
    SetElementVisible(state, kPlayer, false);
    ShowAreaLine(state);
}

void BackToPlayer(MainWindowState &state)
{
    SetElementVisible(state, kPlayer, true);
    // Until a channel is chosen the player has nothing to show but the cover.
    if (!state.channel)
        SetElementVisible(state, kCover, true);
    SetElementVisible(state, kProgramLabel, true);
    ShowAreaLine(state);
}

void ShowCalendar(MainWindowState &state)
{
    SetElementVisible(state, kCalendar, true);
}

void HideCalendar(MainWindowState &state)
{
    SetElementVisible(state, kCalendar, false);
}

void PickLotteryDigits(MainWindowState &state)
{
    // Reseeded at every press from a fine clock, so two presses within the
    // same second still draw different digits.
    std::mt19937 engine(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // Both bounds are included, so a draw is one character: 7 gives L'0' + 7, which is L'7'. Each
    // box draws for itself, so digits may repeat.
    std::uniform_int_distribution<int> digit(0, 9);
    for (int box : kLotteryBoxes) {
        wchar_t text[2] = {static_cast<wchar_t>(L'0' + digit(engine)), L'\0'};
        SetDlgItemTextW(state.window, box, text);
    }
}

void OpenExtraMenu(MainWindowState &state)
{
    PopUpForElement(state.window, state.extraMenu.get(), GetDlgItem(state.window, kExtraMenuLabel));
}

void CloseProgram(MainWindowState &state)
{
    // WM_DESTROY is handled before this call returns, so OnWindowDestroyed has run by then and
    // nothing placed after it may use the window.
    DestroyWindow(state.window);
}

void Minimize(MainWindowState &state)
{
    // Remembered first: the focus may be gone by the time the window learns it is inactive.
    SaveFocus(state);
    ShowWindow(state.window, SW_MINIMIZE);
}

void ContactAuthor(MainWindowState &state)
{
    OpenWithSystem(state.window, L"tencent://message/?uin=" + win32::Utf8ToWide(config::kAuthorMessengerNumber));
}

bool RunWindowCommand(MainWindowState &state, int id)
{
    for (const CommandRoute &route : kRoutes)
        if (route.id == id) {
            route.run(state);
            return true;
        }
    // The id's distance from the first one is the index: kRegionalMenuFirst + 2 is
    // kRegionalChannels[2]. The upper bound is exclusive, which keeps the index inside the array.
    if (id >= kRegionalMenuFirst && id < kRegionalMenuFirst + static_cast<int>(kRegionalChannelCount)) {
        SelectChannel(state, &kRegionalChannels[id - kRegionalMenuFirst]);
        return true;
    }
    // The range covers the most entries the menu can have, though the list may be shorter;
    // ListChannelAt then gives no channel and SelectChannel does nothing.
    if (id >= kListMenuFirst && id < kListMenuFirst + kMostListMenuChannels) {
        SelectChannel(state, ListChannelAt(state, static_cast<std::size_t>(id - kListMenuFirst)));
        return true;
    }
    // The name only tells that the element is a channel button. The channel comes from
    // ButtonChannel, since a loaded list puts its own channels on the buttons.
    if (const LayoutElement *element = FindElement(id); element && FindButtonChannel(element->name)) {
        SelectChannel(state, ButtonChannel(state, id));
        return true;
    }
    return false;
}

}  // namespace tvdesk
