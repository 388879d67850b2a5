#include "player_library.h"

#include <utility>

namespace tvdesk {

namespace {

template <typename Function>
bool Find(HMODULE library, const char *name, Function &function)
{
    // An export's address as the type the interface gives it.
    function = reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
    return function != nullptr;
}

bool FindAll(HMODULE library, PlayerFunctions &functions)
{
    return Find(library, TVPLAYER_CREATE, functions.create) && Find(library, TVPLAYER_DESTROY, functions.destroy) &&
           Find(library, TVPLAYER_WINDOW, functions.window) && Find(library, TVPLAYER_PLAY, functions.play) &&
           Find(library, TVPLAYER_STOP, functions.stop) && Find(library, TVPLAYER_SET_VOLUME, functions.setVolume) &&
           Find(library, TVPLAYER_STATUS, functions.status);
}

}  // namespace

LoadedPlayer::LoadedPlayer(LoadedPlayer &&other) noexcept
    : library_(std::move(other.library_)), functions_(other.functions_), player_(std::exchange(other.player_, nullptr))
{
}

LoadedPlayer &LoadedPlayer::operator=(LoadedPlayer &&other) noexcept
{
    if (this != &other) {
        Reset();
        library_ = std::move(other.library_);
        functions_ = other.functions_;
        player_ = std::exchange(other.player_, nullptr);
    }
    return *this;
}

void LoadedPlayer::Reset()
{
    if (player_)
        functions_.destroy(std::exchange(player_, nullptr));
    functions_ = PlayerFunctions{};
    library_.Close();
}

bool LoadPlayer(const std::wstring &folder, HWND parent, HWND notify, UINT message, LoadedPlayer &out)
{
    out.Reset();
    // A full path only: never the current folder or PATH.
    if (folder.empty() || folder.find(L'\0') != std::wstring::npos)
        return false;
    std::wstring path = folder;
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += kPlayerLibraryName;
    // Its own dependencies are looked for in its folder first.
    win32::LibraryOwner library(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PlayerFunctions functions;
    if (!library || !FindAll(library.get(), functions))
        return false;
    TvPlayer *player = functions.create(TVPLAYER_API_VERSION, parent, notify, message);
    if (!player)
        return false;
    out.library_ = std::move(library);
    out.functions_ = functions;
    out.player_ = player;
    return true;
}

}  // namespace tvdesk
