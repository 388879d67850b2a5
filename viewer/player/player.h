// The player behind the C interface: its window, the play that runs in it
// and the volume its plays apply. Used from the thread that created it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "picture_view.h"
#include "play_session.h"
#include "tvplayer_api.h"

struct TvPlayer {
    HWND window = nullptr;
    HWND notify = nullptr;
    UINT message = 0;
    std::unique_ptr<PictureView> view;
    VolumeSetting volume;
    std::uint32_t lastSerial = 0;
    std::unique_ptr<PlaySession> play;
};

// The player's window class, registered for as long as a player lives.
bool RegisterPlayerClass();
void UnregisterPlayerClass();
HWND CreatePlayerWindow(HWND parent, TvPlayer &player);

TvPlayer *CreatePlayer(HWND parent, HWND notify, UINT message);
void DestroyPlayer(TvPlayer *player);
std::uint32_t StartPlay(TvPlayer &player, const TvPlayerOpen &open);
void StopPlay(TvPlayer &player);
