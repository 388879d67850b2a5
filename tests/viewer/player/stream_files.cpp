/*
 * Serves test streams over a loopback HTTP server, both sound ones and ones that fail in a chosen
 * way. Load must run first and reads every file into files_, keyed by the path it is requested
 * under. Answer then picks a reply by path: a playlist, a made-up failure, a stored file through
 * SendFile, or 404. The live playlist moves on with each request for it, counted in liveRequests_,
 * not with time.
 */
#include "stream_files.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "system_handles.h"
#include "wine_paths.h"

namespace {

const char *const kFiles[] = {
    "/hls/index.m3u8", "/hls/seg0.ts", "/hls/seg1.ts", "/hls/seg2.ts", "/hls/seg3.ts", "/stream.ts",
    "/stream.flv", "/stream.mp4", "/hevc.ts", "/mp2.ts", "/latm.ts", "/tone.mp3", "/tone.aac",
    "/hls-wide/index.m3u8", "/hls-wide/seg0.ts", "/hls-wide/seg1.ts", "/hls-wide/seg2.ts", "/hls-wide/seg3.ts",
    "/huge.ts",
};
// Two variants of one stream, the larger first.
const char kVariants[] =
    "#EXTM3U\n"
    "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\nhls-wide/index.m3u8\n"
    "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x180\nhls/index.m3u8\n";
constexpr int kLiveSegments = 4;
// With four segments the playlists list 0, then 0-1, then 0-2, then 1-3, and stay there.
constexpr int kLiveWindow = 3;

// The fixed seed gives the same bytes on every run, so a test that depends on them repeats
// exactly.
std::string Noise(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The top byte is used because the low bits of such a generator repeat after short
        // periods.
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The start of a "bytes=N-" range; 0 without one.
std::size_t RangeStart(const LoopbackRequest &request)
{
    // Just the start is used: strtoull stops at the dash, and an end given after it is ignored.
    const std::string range = request.Header("range");
    if (range.rfind("bytes=", 0) != 0)
        return 0;
    return static_cast<std::size_t>(std::strtoull(range.c_str() + 6, nullptr, 10));
}

}  // namespace

bool StreamFiles::Load(std::string &error)
{
    for (const char *name : kFiles) {
        std::string path = WinePath(std::string(PLAYER_STREAMS) + name);
        std::ifstream file(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A failed open sets the fail bit but not the end bit, so it stops here; a file that opens
        // but holds nothing is caught by the next check.
        if (!file.good() && !file.eof()) {
            error = "cannot read " + path;
            return false;
        }
        if (bytes.empty()) {
            error = path + " is missing or empty";
            return false;
        }
        files_[name] = bytes;
    }
    return true;
}

std::string StreamFiles::LivePlaylist()
{
    const int last = std::min(liveRequests_++, kLiveSegments - 1);
    const int first = std::max(0, last - (kLiveWindow - 1));
    // The sequence number is that of the first segment listed, so a client can match segments
    // across reloads. No end tag is written, which is what makes a client treat the list as live
    // and ask again.
    std::string playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" +
                           std::to_string(first) + "\n";
    for (int i = first; i <= last; ++i)
        playlist += "#EXTINF:1.000000,\nhls/seg" + std::to_string(i) + ".ts\n";
    return playlist;
}

bool StreamFiles::SendFile(const LoopbackRequest &request, LoopbackAnswer &answer, const std::string &bytes)
{
    const std::size_t start = RangeStart(request);
    // A start at or past the end cannot be served. A start of 0 is let through, so an empty body
    // would still get a plain 200.
    if (start >= bytes.size() && start > 0)
        return SendWhole(answer, 416, "", {{"Connection", "close"}});
    std::vector<std::pair<std::string, std::string>> headers = {
        {"Content-Length", std::to_string(bytes.size() - start)},
        {"Accept-Ranges", "bytes"},
        {"Connection", "close"}};
    // For 1000 bytes and "bytes=200-" the answer is 206 with a length of 800 and "bytes
    // 200-999/1000".
    if (start > 0)
        headers.emplace_back("Content-Range", "bytes " + std::to_string(start) + "-" +
                                                  std::to_string(bytes.size() - 1) + "/" +
                                                  std::to_string(bytes.size()));
    return answer.Head(start > 0 ? 206 : 200, start > 0 ? "Partial Content" : "OK", headers) &&
           answer.Body(bytes.substr(start));
}

void StreamFiles::Answer(const LoopbackRequest &request, LoopbackAnswer &answer)
{
    // Without a query find gives npos, and substr then keeps the whole target.
    const std::string path = request.target.substr(0, request.target.find('?'));
    // Never set: these answers hold until the server stops.
    win32::KernelHandle never(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (path == "/variants.m3u8") {
        SendWhole(answer, 200, kVariants, {{"Connection", "close"}});
    } else if (path == "/live.m3u8") {
        SendWhole(answer, 200, LivePlaylist(), {{"Connection", "close"}});
    } else if (path == "/error.ts") {
        SendWhole(answer, 503, "busy", {{"Connection", "close"}});
    } else if (path == "/damaged.ts") {
        // A copy, since the stored file must stay whole for later requests. 16 KiB from one third
        // on are overwritten, so the stream starts well, breaks and goes on.
        std::string damaged = files_["/stream.ts"];
        const std::string noise = Noise(16 * 1024);
        damaged.replace(damaged.size() / 3, noise.size(), noise);
        SendWhole(answer, 200, damaged, {{"Connection", "close"}});
    } else if (path == "/garbage.ts") {
        SendWhole(answer, 200, Noise(300 * 1024), {{"Connection", "close"}});
    } else if (path == "/stalls.ts") {
        // Three quarters are sent with no Content-Length and the connection is held open, so the
        // client sees neither an end nor an error, just no more data.
        const std::string &whole = files_["/stream.ts"];
        if (answer.Head(200, "OK", {{"Connection", "close"}}) && answer.Body(whole.substr(0, whole.size() * 3 / 4)))
            answer.Wait(never.get());
    } else if (path == "/silent.ts") {
        // Not even a status line is sent, so the client is connected but never gets an answer.
        answer.Wait(never.get());
    } else if (files_.count(path)) {
        // Looked up with count first, because indexing with an unknown path would add an empty
        // entry.
        SendFile(request, answer, files_[path]);
    } else {
        SendWhole(answer, 404, "not here", {{"Connection", "close"}});
    }
}
