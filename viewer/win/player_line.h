// The words of the line the player area shows over the picture (and gives
// screen readers as its description): what a play is doing, why a channel
// cannot play, and when it is tried again.
#pragma once

#include <cstdint>
#include <string>

namespace tvdesk {

inline constexpr wchar_t kConnectingLine[] = L"正在连接…";
inline constexpr wchar_t kBufferingLine[] = L"正在缓冲…";
inline constexpr wchar_t kNoPlayerLine[] = L"缺少直播流播放组件 (tvplayer.dll)，无法播放直播流";
inline constexpr wchar_t kNoSoundNote[] = L"没有声音设备，只播放画面";
// Why a page cannot show.
inline constexpr wchar_t kPageFailedReason[] = L"网页无法打开";

// The reason a user understands for a TvPlayerFailure (and the HTTP status
// of an HTTP error).
std::wstring FailureReason(int failure, int httpStatus);
// "无法播放：REASON", with the countdown while a retry waits `waitMs`.
std::wstring FailureLine(const std::wstring &reason, bool retrying, std::uint32_t waitMs);
// "音量 60%", or "静音".
std::wstring VolumeLine(int percent, bool muted);

}  // namespace tvdesk
