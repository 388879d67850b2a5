// The player's volume: the mouse wheel over a stream's picture, + and -
// (main block and number pad) in steps, M mutes and unmutes; the new value
// shows over the picture for a moment and is remembered (Volume, Muted).
#pragma once

#include <windows.h>

namespace tvdesk {

struct MainWindowState;

inline constexpr int kVolumeStep = 5;  // percent a key press or a wheel notch
inline constexpr UINT kVolumeShowMs = 1500;

// `steps` up (positive) or down; a change unmutes.
void ChangeVolume(MainWindowState &state, int steps);
void ToggleMute(MainWindowState &state);
// A wheel message over the picture of a stream changes the volume; true
// when taken. Any other message is left alone (a page scrolls).
bool TakePictureWheel(MainWindowState &state, const MSG &message);
// The volume and mute remembered by the last run, when they are sound.
void RestoreRememberedVolume(MainWindowState &state);

}  // namespace tvdesk
