// The player tests' streams (made at build time into PLAYER_STREAMS) served
// from 127.0.0.1 as channels serve them: whole files with byte ranges (an
// MP4 whose index is at its end is read by seeking), a live HLS playlist
// that gains a segment on each request, and the answers of failing servers.
#pragma once

#include <atomic>
#include <map>
#include <string>

#include "loopback_server.h"

// Paths besides the files themselves ("/stream.ts", "/hls/index.m3u8", ...):
//   /live.m3u8    a live playlist of the HLS segments, a window of three
//                 that moves on by one per request until the last segment,
//                 where it stays: the stream then stops growing
//   /variants.m3u8  a master playlist of hls-wide/ (640x360) and hls/ (320x180)
//   /error.ts     503
//   /garbage.ts   200 with 300 KB of noise
//   /damaged.ts   stream.ts with 16 KB of noise a third of the way in
//   /stalls.ts    200 with three quarters of stream.ts, then nothing while
//                 the connection stays open
//   /silent.ts    the request read and never answered
// Anything else is 404.
class StreamFiles {
public:
    // Reads every stream file; false (with `error` set) when one is missing.
    bool Load(std::string &error);
    void Answer(const LoopbackRequest &request, LoopbackAnswer &answer);

private:
    bool SendFile(const LoopbackRequest &request, LoopbackAnswer &answer, const std::string &bytes);
    std::string LivePlaylist();

    std::map<std::string, std::string> files_;  // "/stream.ts" -> its bytes
    std::atomic<int> liveRequests_{0};
};
