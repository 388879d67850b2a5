// The DLL's C edge: the version checked, the arguments checked, and every
// exception caught here, since none may cross into tvdesk.
#include "player.h"

#include <cstring>
#include <type_traits>

extern "C" {

TvPlayer *WINAPI tvplayer_create(uint32_t apiVersion, HWND parent, HWND notify, UINT message)
{
    if (apiVersion != TVPLAYER_API_VERSION)
        return nullptr;
    try {
        return CreatePlayer(parent, notify, message);
    } catch (...) {
        return nullptr;
    }
}

void WINAPI tvplayer_destroy(TvPlayer *player)
{
    if (!player)
        return;
    try {
        DestroyPlayer(player);
    } catch (...) {
    }
}

HWND WINAPI tvplayer_window(TvPlayer *player) { return player ? player->window : nullptr; }

uint32_t WINAPI tvplayer_play(TvPlayer *player, const TvPlayerOpen *open)
{
    if (!player || !open || open->size < sizeof(TvPlayerOpen))
        return 0;
    try {
        return StartPlay(*player, *open);
    } catch (...) {
        return 0;
    }
}

void WINAPI tvplayer_stop(TvPlayer *player)
{
    if (!player)
        return;
    try {
        StopPlay(*player);
        ShowWindow(player->window, SW_HIDE);
    } catch (...) {
    }
}

void WINAPI tvplayer_set_volume(TvPlayer *player, int32_t percent, int32_t muted)
{
    if (!player)
        return;
    player->volume.percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    player->volume.muted = muted != 0;
}

int32_t WINAPI tvplayer_status(TvPlayer *player, TvPlayerStatus *status)
{
    if (!player || !status || status->size < sizeof(TvPlayerStatus))
        return 0;
    try {
        const uint32_t size = status->size;
        std::memset(status, 0, sizeof(TvPlayerStatus));
        status->size = size;
        status->state = TVPLAYER_IDLE;
        if (player->play)
            player->play->Fill(*status);
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // extern "C"

// The exports have the interface's types, calling convention included.
static_assert(std::is_same<decltype(&tvplayer_create), TvPlayerCreateFn>::value &&
                  std::is_same<decltype(&tvplayer_destroy), TvPlayerDestroyFn>::value &&
                  std::is_same<decltype(&tvplayer_window), TvPlayerWindowFn>::value &&
                  std::is_same<decltype(&tvplayer_play), TvPlayerPlayFn>::value &&
                  std::is_same<decltype(&tvplayer_stop), TvPlayerStopFn>::value &&
                  std::is_same<decltype(&tvplayer_set_volume), TvPlayerSetVolumeFn>::value &&
                  std::is_same<decltype(&tvplayer_status), TvPlayerStatusFn>::value,
              "the exports match tvplayer_api.h");
