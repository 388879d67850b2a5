// tvplayer.dll as tvdesk uses it: loaded by its path, its exports found by
// name, a player in a visible window of the test's own whose procedure
// records each state the player posts. The waits pump the messages and end
// on the awaited state or status, or fail after a guard time.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "system_handles.h"
#include "tvplayer_api.h"

struct PlayerEvent {
    std::uint32_t play;
    int state;
};

class PlayerDriver {
public:
    static constexpr UINT kMessage = WM_APP + 7;
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    PlayerDriver() = default;
    ~PlayerDriver();
    PlayerDriver(const PlayerDriver &) = delete;
    PlayerDriver &operator=(const PlayerDriver &) = delete;

    // Loads the DLL and makes the window and the player; empty on success,
    // otherwise what failed.
    std::string Start();
    // Destroys the player (and, with it, every play).
    void End();

    std::uint32_t Play(const std::wstring &address, std::uint32_t connectTimeoutMs = 0,
                       std::uint32_t stallTimeoutMs = 0);
    void Stop() { stop_(player_); }
    void SetVolume(int percent, bool muted) { setVolume_(player_, percent, muted ? 1 : 0); }
    TvPlayerStatus Status();
    HWND Window() const { return window_; }
    HWND PlayerWindow() { return playerWindow_(player_); }
    TvPlayer *Player() const { return player_; }
    const std::vector<PlayerEvent> &Events() const { return events_; }

    // Pumps messages until `done` holds; false after `guardMs`.
    bool WaitUntil(const std::function<bool()> &done, DWORD guardMs = 30000);
    // Until the play posted `state` or failed; the status at that moment.
    bool WaitForState(std::uint32_t play, int state, TvPlayerStatus &status, DWORD guardMs = 30000);
    // Handles every message already posted to the window.
    void Drain();

    // The share of the player window's pixels that are not black, 0 to 1;
    // `area` is the part of the window looked at (all of it when empty).
    double LitShare(RECT area = RECT{});

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    win32::LibraryOwner library_;
    HWND window_ = nullptr;
    TvPlayer *player_ = nullptr;
    std::vector<PlayerEvent> events_;
    TvPlayerCreateFn create_ = nullptr;
    TvPlayerDestroyFn destroy_ = nullptr;
    TvPlayerWindowFn playerWindow_ = nullptr;
    TvPlayerPlayFn play_ = nullptr;
    TvPlayerStopFn stop_ = nullptr;
    TvPlayerSetVolumeFn setVolume_ = nullptr;
    TvPlayerStatusFn status_ = nullptr;
};

// The process's handles, threads and private bytes, for the leak check.
struct ProcessUse {
    DWORD handles;
    DWORD threads;
    SIZE_T privateBytes;
};
ProcessUse MeasureProcess();
