/*
 * Creates and destroys the player and runs at most one play in it at a time. StartPlay stops the
 * old play, checks the request, numbers it and hands it to a new PlaySession, which keeps
 * references to the player's view and volume. A play must therefore be stopped before the player
 * is taken apart.
 */
#include "player.h"

#include <new>

#include "stream_address.h"
#include "wide_text.h"

namespace {

constexpr std::uint32_t kDefaultConnectTimeoutMs = 15000;
constexpr std::uint32_t kDefaultStallTimeoutMs = 10000;
// A header longer than this is not the list's.
constexpr std::size_t kMaxHeaderBytes = 1024;

// A user agent or referrer as an HTTP header may carry it: printable ASCII
// and bounded, else none.
std::string HeaderValue(const char *text)
{
    if (!text)
        return std::string();
    std::string value;
    // One unfit byte drops the whole value, since a CR or LF would begin another header line. 1024
    // bytes pass, 1025 give an empty string.
    for (const char *c = text; *c; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte >= 0x7F || value.size() >= kMaxHeaderBytes)
            return std::string();
        value += *c;
    }
    return value;
}

PictureSize WindowSize(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

TvPlayer *CreatePlayer(HWND parent, HWND notify, UINT message)
{
    if (!RegisterPlayerClass())
        return nullptr;
    std::unique_ptr<TvPlayer> player(new (std::nothrow) TvPlayer);
    if (!player)
        return nullptr;
    player->notify = notify;
    player->message = message;
    player->window = CreatePlayerWindow(parent, *player);
    if (!player->window) {
        UnregisterPlayerClass();
        return nullptr;
    }
    // The view needs the window, so a paint before this point finds no view and fills with black.
    player->view.reset(new PictureView(player->window));
    avformat_network_init();
    // FFmpeg's notes of what it opens are of no use in a program without a
    // console; its warnings about damaged data stay.
    av_log_set_level(AV_LOG_WARNING);
    return player.release();
}

void DestroyPlayer(TvPlayer *player)
{
    // The order matters: the play's threads draw in the window, the window procedure reads the
    // player, and the class cannot be unregistered while a window uses it.
    StopPlay(*player);
    DestroyWindow(player->window);
    delete player;
    avformat_network_deinit();
    UnregisterPlayerClass();
}

void StopPlay(TvPlayer &player)
{
    if (player.play) {
        player.play->Stop();
        player.play.reset();
    }
    // Cleared after the threads are joined, so no late picture can follow.
    player.view->Clear();
}

std::uint32_t StartPlay(TvPlayer &player, const TvPlayerOpen &open)
{
    // The old play ends even when the new request is then refused.
    StopPlay(player);
    if (!open.address)
        return 0;
    PlayRequest request;
    request.address = AsciiAddress(win32::WideToUtf8(open.address));
    request.whitelist = ProtocolWhitelist(request.address);
    if (request.whitelist.empty())
        return 0;
    request.userAgent = HeaderValue(open.userAgent);
    request.referrer = HeaderValue(open.referrer);
    request.connectTimeoutMs = open.connectTimeoutMs ? open.connectTimeoutMs : kDefaultConnectTimeoutMs;
    request.stallTimeoutMs = open.stallTimeoutMs ? open.stallTimeoutMs : kDefaultStallTimeoutMs;
    // The counter wraps from 4294967295 to 0, and the second step then gives 1.
    request.serial = ++player.lastSerial;
    if (request.serial == 0)
        request.serial = ++player.lastSerial;  // 0 means refused
    request.notify = player.notify;
    request.message = player.message;
    request.area = WindowSize(player.window);
    std::unique_ptr<PlaySession> play(new PlaySession(std::move(request), *player.view, player.volume));
    if (!play->Start())
        return 0;
    // Kept only once it runs. A play that failed to start is destroyed on return, and its Stop
    // finds no thread to join.
    player.play = std::move(play);
    // Shows the window without activating it, so the keyboard focus stays where it was.
    ShowWindow(player.window, SW_SHOWNA);
    return player.play->Serial();
}
