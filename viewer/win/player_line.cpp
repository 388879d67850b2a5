#include "player_line.h"

#include "tvplayer_api.h"

namespace tvdesk {

namespace {

struct FailureText {
    int failure;
    const wchar_t *reason;
};

constexpr FailureText kFailureTexts[] = {
    {TVPLAYER_NO_SUCH_HOST, L"找不到服务器"},
    {TVPLAYER_REFUSED, L"服务器拒绝连接"},
    {TVPLAYER_NOT_FOUND, L"服务器上没有这个节目 (404)"},
    {TVPLAYER_TIMED_OUT, L"连接服务器超时"},
    {TVPLAYER_STALLED, L"直播流中断，服务器不再发送数据"},
    {TVPLAYER_UNSUPPORTED, L"不支持这种格式"},
    {TVPLAYER_DAMAGED, L"直播流的数据已损坏"},
    {TVPLAYER_ENDED, L"直播已结束"},
};

}  // namespace

std::wstring FailureReason(int failure, int httpStatus)
{
    if (failure == TVPLAYER_HTTP_ERROR)
        return L"服务器出错 (HTTP " + std::to_wstring(httpStatus) + L")";
    for (const FailureText &text : kFailureTexts)
        if (text.failure == failure)
            return text.reason;
    return L"播放出错";
}

std::wstring FailureLine(const std::wstring &reason, bool retrying, std::uint32_t waitMs)
{
    std::wstring line = L"无法播放：" + reason;
    if (retrying)
        // Whole seconds, rounded up: "0 秒" never shows while a retry waits.
        line += L"，" + std::to_wstring((waitMs + 999) / 1000) + L" 秒后重试";
    return line;
}

std::wstring VolumeLine(int percent, bool muted)
{
    return muted ? std::wstring(L"静音") : L"音量 " + std::to_wstring(percent) + L"%";
}

}  // namespace tvdesk
