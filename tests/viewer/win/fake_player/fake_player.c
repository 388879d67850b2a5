/* Built twice: whole, and (FAKE_PLAYER_INCOMPLETE) without one export, as a
   DLL of another make would be. */
#include "fake_player.h"

#include <string.h>
#include <wchar.h>

#include "tvplayer_api.h"

struct TvPlayer {
    HWND notify;
    UINT message;
    TvPlayerStatus status;
};

/* One player at a time, as tvdesk makes it. */
static TvPlayer player;
static FakePlayerRecord record = {0, 0, 0, 0, 0, {0}, {0}, {0}, 0, 0, -1, 0, NULL};
static const wchar_t kClass[] = L"FakeTvPlayer";

static void CopyText(char *to, size_t size, const char *from)
{
    to[0] = '\0';
    if (from) {
        strncpy(to, from, size - 1);
        to[size - 1] = '\0';
    }
}

__declspec(dllexport) TvPlayer *WINAPI tvplayer_create(uint32_t apiVersion, HWND parent, HWND notify,
                                                       UINT message)
{
    WNDCLASSW wc;
    if (apiVersion != TVPLAYER_API_VERSION || record.window)
        return NULL;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(L"tvplayer.dll");
    wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    record.window = CreateWindowExW(0, kClass, L"", WS_CHILD, 0, 0, 0, 0, parent, NULL, wc.hInstance, NULL);
    if (!record.window)
        return NULL;
    memset(&player, 0, sizeof(player));
    player.notify = notify;
    player.message = message;
    ++record.creates;
    return &player;
}

__declspec(dllexport) void WINAPI tvplayer_destroy(TvPlayer *player)
{
    (void)player;
    DestroyWindow(record.window);
    record.window = NULL;
    UnregisterClassW(kClass, GetModuleHandleW(L"tvplayer.dll"));
    ++record.destroys;
}

__declspec(dllexport) HWND WINAPI tvplayer_window(TvPlayer *player)
{
    (void)player;
    return record.window;
}

__declspec(dllexport) uint32_t WINAPI tvplayer_play(TvPlayer *player, const TvPlayerOpen *open)
{
    if (!open || open->size != sizeof(*open) || !open->address)
        return 0;
    ++record.plays;
    record.play = (uint32_t)record.plays;
    wcsncpy(record.address, open->address, 4096);
    record.address[4096] = L'\0';
    record.hadUserAgent = open->userAgent != NULL;
    record.hadReferrer = open->referrer != NULL;
    CopyText(record.userAgent, sizeof(record.userAgent), open->userAgent);
    CopyText(record.referrer, sizeof(record.referrer), open->referrer);
    memset(&player->status, 0, sizeof(player->status));
    player->status.size = sizeof(player->status);
    player->status.play = record.play;
    player->status.state = TVPLAYER_CONNECTING;
    return record.play;
}

__declspec(dllexport) void WINAPI tvplayer_stop(TvPlayer *player)
{
    player->status.state = TVPLAYER_IDLE;
    ++record.stops;
}

__declspec(dllexport) void WINAPI tvplayer_set_volume(TvPlayer *player, int32_t percent, int32_t muted)
{
    (void)player;
    record.volume = percent;
    record.muted = muted;
}

#ifndef FAKE_PLAYER_INCOMPLETE
__declspec(dllexport) int32_t WINAPI tvplayer_status(TvPlayer *player, TvPlayerStatus *status)
{
    if (!status || status->size != sizeof(*status))
        return 0;
    *status = player->status;
    return 1;
}
#endif

__declspec(dllexport) const FakePlayerRecord *WINAPI fake_player_record(void)
{
    return &record;
}

__declspec(dllexport) void WINAPI fake_player_report(int32_t state, int32_t failure, int32_t httpStatus,
                                                     int32_t noSound)
{
    player.status.state = state;
    player.status.failure = failure;
    player.status.httpStatus = httpStatus;
    player.status.noSound = noSound;
    PostMessageW(player.notify, player.message, (WPARAM)player.status.play, 0);
}
