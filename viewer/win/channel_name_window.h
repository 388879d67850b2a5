// The lines over the top-left corner of the picture: the player area's own
// (what a play is doing, why it cannot play), and in passing the channel's
// name for two seconds after a channel change in full screen, a channel
// number being typed ("1-") while it waits for its second digit, a note, the
// volume. One tool window owned by the main window that never takes the
// focus or the mouse.
#pragma once

#include <windows.h>

#include <string>

#include "channel_table.h"

namespace tvdesk {

struct MainWindowState;

// How long the name stays, from the latest change.
inline constexpr UINT kChannelNameShowMs = 2000;

bool RegisterChannelNameClass(HINSTANCE instance);
// Shows the channel's caption (the button's text or the menu entry's);
// nothing outside full screen.
void ShowChannelName(MainWindowState &state, const ChannelEntry &channel);
void ShowChannelName(MainWindowState &state, const std::wstring &name);
// Long enough to read a line.
inline constexpr UINT kPlayerNoteShowMs = 6000;
// A short line over the picture for a few seconds, in full screen or not:
// a list that could not be read, no sound device, the volume.
void ShowPlayerNote(MainWindowState &state, const std::wstring &note, UINT showMs = kPlayerNoteShowMs);
// Hides a passing line: the player area's own line shows again, if any.
void HideChannelName(MainWindowState &state);
// What the player area says (empty: nothing), over the picture while no
// passing line shows and the player shows, and as its accessible description.
void SetPlayerLine(MainWindowState &state, const std::wstring &line);
// The player area's own line in place of whatever shows (kPassingLineTimer's end).
void ShowAreaLine(MainWindowState &state);
// The line that shows follows the picture (the window moved, or its layout changed).
void PlacePictureLine(MainWindowState &state);
// No line over the picture until the next is shown (full screen deactivated).
void HidePictureLines(MainWindowState &state);
// Shows the digits typed so far, until HideChannelNumber.
void ShowChannelNumber(MainWindowState &state, const std::string &digits);
// Hides the number shown, not a channel's name.
void HideChannelNumber(MainWindowState &state);

}  // namespace tvdesk
