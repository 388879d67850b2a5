// tvplayer.dll and the player made from it, owned together: the player is
// destroyed before the library that holds its code is freed. The library is
// loaded by full path from one folder only (the program's own), so that the
// FFmpeg libraries beside it are found there and nowhere else.
#pragma once

#include <windows.h>

#include <string>

#include "system_handles.h"
#include "tvplayer_api.h"

namespace tvdesk {

struct PlayerFunctions {
    TvPlayerCreateFn create = nullptr;
    TvPlayerDestroyFn destroy = nullptr;
    TvPlayerWindowFn window = nullptr;
    TvPlayerPlayFn play = nullptr;
    TvPlayerStopFn stop = nullptr;
    TvPlayerSetVolumeFn setVolume = nullptr;
    TvPlayerStatusFn status = nullptr;
};

class LoadedPlayer {
public:
    LoadedPlayer() = default;
    ~LoadedPlayer() { Reset(); }
    LoadedPlayer(LoadedPlayer &&other) noexcept;
    LoadedPlayer &operator=(LoadedPlayer &&other) noexcept;
    LoadedPlayer(const LoadedPlayer &) = delete;
    LoadedPlayer &operator=(const LoadedPlayer &) = delete;

    explicit operator bool() const { return player_ != nullptr; }
    TvPlayer *get() const { return player_; }
    const PlayerFunctions &functions() const { return functions_; }
    // Destroys the player, then frees the library.
    void Reset();

private:
    friend bool LoadPlayer(const std::wstring &folder, HWND parent, HWND notify, UINT message, LoadedPlayer &out);

    win32::LibraryOwner library_;
    PlayerFunctions functions_;
    TvPlayer *player_ = nullptr;
};

// The DLL's name in `folder`.
inline constexpr wchar_t kPlayerLibraryName[] = L"tvplayer.dll";

// Loads `folder`\tvplayer.dll and creates its player under `parent`; false
// (and `out` empty) when the file is missing, lacks an export, is of another
// interface version or makes no player.
bool LoadPlayer(const std::wstring &folder, HWND parent, HWND notify, UINT message, LoadedPlayer &out);

}  // namespace tvdesk
