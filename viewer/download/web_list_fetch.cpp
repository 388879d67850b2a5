/*
 * Fetches one address over WinHTTP, following redirects itself, and returns the unpacked body or a
 * message saying what failed. FetchWebList loops over hops: Ask opens a connection and gets the
 * answer's head, a redirect status sends the loop round with a new address, and a 200 goes to
 * ReadBody and then, if need be, to InflateGzip. One Deadline, set at the start, is shared by the
 * hops and reads. The abandoned flag is looked at before each hop and each read, not within a
 * WinHTTP call.
 */
#include "web_list_fetch.h"

#include <optional>
#include <vector>

#include "channel_list.h"
#include "gzip_body.h"
#include "internet_handle.h"
#include "web_redirect.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

constexpr wchar_t kUserAgent[] = L"tvdesk/1.0";
constexpr std::size_t kReadStep = 64 * 1024;
// A header longer than this is not read.
constexpr DWORD kMostHeaderChars = 8192;

FetchResult Failed(std::string error)
{
    FetchResult result;
    result.error = std::move(error);
    return result;
}

// What a failed WinHTTP call says, in the words of the title and dialog.
std::string CallFailure(DWORD error)
{
    switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // how Wine 8 reports a receive time-out
        return "the server did not answer in time";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return "the server's name is not known";
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return "the server cannot be reached";
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return "the connection broke off";
    case ERROR_WINHTTP_SECURE_FAILURE:
        return "the server's certificate is not trusted";
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
        return "the server's answer is no HTTP answer";
    default:
        return "the download failed (WinHTTP error " + std::to_string(error) + ")";
    }
}

// Milliseconds left of the total time-out; 0 once it has passed.
struct Deadline {
    ULONGLONG end;
    DWORD Left() const
    {
        const ULONGLONG now = GetTickCount64();
        // Comparing first keeps the unsigned subtraction from wrapping: with `end` 1000 and `now`
        // 1200, 0 comes back and not a huge wait.
        return now >= end ? 0 : static_cast<DWORD>(end - now);
    }
};

// Every blocking step of `request` waits at most what is left.
bool BoundWaits(HINTERNET request, const Deadline &deadline, DWORD connectMs)
{
    const DWORD left = deadline.Left();
    // WinHTTP takes a time-out of 0 as no limit, so a spent deadline must stop here and not be
    // passed on.
    if (left == 0)
        return false;
    // Resolving and connecting get the smaller of their own limit and the time left: with a limit
    // of 15000 ms and 4000 left, 4000. Sending and receiving get all that is left.
    const int connect = static_cast<int>(std::min(connectMs, left));
    const int rest = static_cast<int>(left);
    DWORD response = left;
    // Wine 8 waits for the answer's head without end unless told.
    return WinHttpSetTimeouts(request, connect, connect, rest, rest) &&
           WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &response, sizeof response);
}

std::optional<std::wstring> QueryText(HINTERNET request, DWORD info)
{
    std::vector<wchar_t> text(kMostHeaderChars + 1, L'\0');
    DWORD bytes = static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t));
    if (!WinHttpQueryHeaders(request, info, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &bytes, WINHTTP_NO_HEADER_INDEX))
        return std::nullopt;
    // On success `bytes` is the text's length in bytes without its ending null, so it is divided
    // by the size of a character.
    return std::wstring(text.data(), bytes / sizeof(wchar_t));
}

// The reason phrase as far as it is plain text, at most a short line.
std::string PlainReason(const std::optional<std::wstring> &reason)
{
    std::string plain;
    if (!reason)
        return plain;
    for (const wchar_t c : *reason) {
        // This text ends up in the error message, so it stops at the first character outside
        // printable ASCII, or after 64.
        if (c < 0x20 || c > 0x7e || plain.size() == 64)
            break;
        plain += static_cast<char>(c);
    }
    return plain;
}

// The Content-Length, when the answer gives one that is a number; -1 for
// none, and the bound plus one for any larger than it.
long long ContentLength(HINTERNET request)
{
    const std::optional<std::wstring> text = QueryText(request, WINHTTP_QUERY_CONTENT_LENGTH);
    if (!text || text->empty())
        return -1;
    long long length = 0;
    for (const wchar_t c : *text) {
        if (c < L'0' || c > L'9')
            return -1;
        // Capped at each digit, so a long row of digits cannot overflow: the value never passes
        // the bound plus one, which ReadBody then refuses. "120" goes 1, 12, 120; "12a" gives -1
        // and counts as no length.
        length = std::min<long long>(length * 10 + (c - L'0'), static_cast<long long>(kMostListBytes) + 1);
    }
    return length;
}

// Without the system's automatic proxy (Windows before 8.1): the user's
// proxy settings as the browser keeps them, for `address`.
void UseUserProxy(HINTERNET session, HINTERNET request, const std::wstring &address)
{
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG user = {};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&user))
        return;
    WINHTTP_PROXY_INFO proxy = {};
    bool found = false;
    if (user.lpszProxy) {
        // A named proxy is taken before any script or detection. Its strings stay owned by `user`
        // and are freed below, so `found` stays false.
        proxy = {WINHTTP_ACCESS_TYPE_NAMED_PROXY, user.lpszProxy, user.lpszProxyBypass};
        WinHttpSetOption(request, WINHTTP_OPTION_PROXY, &proxy, sizeof proxy);
    } else if (user.fAutoDetect || user.lpszAutoConfigUrl) {
        WINHTTP_AUTOPROXY_OPTIONS options = {};
        options.dwFlags = user.lpszAutoConfigUrl ? WINHTTP_AUTOPROXY_CONFIG_URL : WINHTTP_AUTOPROXY_AUTO_DETECT;
        options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
        options.lpszAutoConfigUrl = user.lpszAutoConfigUrl;
        options.fAutoLogonIfChallenged = TRUE;
        // Here WinHTTP allocates the strings in `proxy`, and `found` says that they must be freed.
        found = WinHttpGetProxyForUrl(session, address.c_str(), &options, &proxy) != FALSE;
        if (found)
            WinHttpSetOption(request, WINHTTP_OPTION_PROXY, &proxy, sizeof proxy);
    }
    // Freed only now, as `options` and `proxy` may point into these strings until the calls above
    // are done.
    for (LPWSTR text : {user.lpszAutoConfigUrl, user.lpszProxy, user.lpszProxyBypass})
        if (text)
            GlobalFree(text);
    if (found)
        for (LPWSTR text : {proxy.lpszProxy, proxy.lpszProxyBypass})
            if (text)
                GlobalFree(text);
}

struct Hop {
    win32::InternetHandle connection;
    win32::InternetHandle request;
};

// Sends the request for `address` and receives the head of its answer.
FetchResult Ask(HINTERNET session, bool userProxy, const std::wstring &address, const FetchLimits &limits,
                const Deadline &deadline, Hop &hop)
{
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof parts;
    // A length of -1 with a null pointer asks WinHttpCrackUrl to point into `address` and give the
    // part's length, without copying. The parts are not null-ended, hence the strings built from
    // pointer and length below.
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(address.c_str(), static_cast<DWORD>(address.size()), 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) || parts.dwHostNameLength == 0)
        return Failed("not an http or https address");
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    // The query comes as extra info, with its `?`, and belongs to what is asked for; a fragment
    // comes the same way and is cut next.
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    // The fragment is the page's own, never sent.
    path = path.substr(0, path.find(L'#'));
    if (path.empty())
        path = L"/";
    hop.connection.Reset(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
    if (!hop.connection)
        return Failed(CallFailure(GetLastError()));
    hop.request.Reset(WinHttpOpenRequest(hop.connection.get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                         WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
    if (!hop.request)
        return Failed(CallFailure(GetLastError()));
    // Redirects are followed here, one by one: Wine 8 follows one to another
    // scheme as if it were http.
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    if (!WinHttpSetOption(hop.request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never))
        return Failed(CallFailure(GetLastError()));
    // The proxy can differ by address, so it is looked up again for each hop, and before the
    // request goes out.
    if (userProxy)
        UseUserProxy(session, hop.request.get(), address);
    if (!BoundWaits(hop.request.get(), deadline, limits.connectMs))
        return Failed("the download took too long");
    // gzip is asked for by hand and WinHTTP's own unpacking is not turned on, so the body arrives
    // still packed and FetchWebList unpacks it. The length of -1 lets WinHTTP count the null-ended
    // header text.
    if (!WinHttpSendRequest(hop.request.get(), L"Accept-Encoding: gzip\r\n", static_cast<DWORD>(-1L),
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(hop.request.get(), nullptr))
        return Failed(CallFailure(GetLastError()));
    FetchResult asked;
    // No bytes yet: `ok` here means that `hop` holds a request whose head can be queried.
    asked.ok = true;
    return asked;
}

// The answer's body, whole: as long as its Content-Length says, when it
// gives one, and within the bound.
FetchResult ReadBody(HINTERNET request, const FetchLimits &limits, const Deadline &deadline,
                     const std::atomic<bool> &abandoned)
{
    const long long length = ContentLength(request);
    if (length > static_cast<long long>(kMostListBytes))
        return Failed("the list is over 64 MiB");
    FetchResult body;
    std::vector<char> step(kReadStep);
    for (;;) {
        if (abandoned)
            return Failed("the download was abandoned");
        // Set anew for each read, as the time left shrinks: a server that sends a little at a time
        // runs out of the same total.
        if (!BoundWaits(request, deadline, limits.connectMs))
            return Failed("the download took too long");
        DWORD got = 0;
        if (!WinHttpReadData(request, step.data(), static_cast<DWORD>(step.size()), &got))
            return Failed(CallFailure(GetLastError()));
        // Zero bytes with success mark the end of the body.
        if (got == 0)
            break;
        if (body.bytes.size() + got > kMostListBytes)
            return Failed("the list is over 64 MiB");
        body.bytes.append(step.data(), got);
    }
    // Compared before unpacking, as Content-Length counts the packed bytes; -1 skips the test.
    if (length >= 0 && static_cast<long long>(body.bytes.size()) != length)
        return Failed("the answer broke off before its end");
    body.ok = true;
    return body;
}

bool IsRedirect(DWORD status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

FetchResult FetchWebList(const std::wstring &address, const FetchLimits &limits, const std::atomic<bool> &abandoned)
{
    const Deadline deadline{GetTickCount64() + limits.totalMs};
    std::string current = win32::WideToUtf8(address);
    // The loop below needs an http or https address, as ResolveRedirect takes `from` to be one.
    if (WebScheme(current).empty())
        return Failed("not an http or https address");
    // The system's proxy as Windows 8.1 and later find it; before, the user's.
    bool userProxy = false;
    win32::InternetHandle session(WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                              WINHTTP_NO_PROXY_BYPASS, 0));
    // Systems that do not know the automatic proxy refuse the first open. The second asks for
    // none, and Ask then sets the user's proxy on each request.
    if (!session) {
        userProxy = true;
        session.Reset(WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                  WINHTTP_NO_PROXY_BYPASS, 0));
    }
    if (!session)
        return Failed(CallFailure(GetLastError()));
    for (int redirects = 0;; ++redirects) {
        if (abandoned)
            return Failed("the download was abandoned");
        Hop hop;
        FetchResult asked = Ask(session.get(), userProxy, win32::Utf8ToWide(current), limits, deadline, hop);
        if (!asked.ok)
            return asked;
        DWORD status = 0;
        DWORD size = sizeof status;
        if (!WinHttpQueryHeaders(hop.request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                 WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
            return Failed(CallFailure(GetLastError()));
        if (IsRedirect(status)) {
            // `redirects` counts those already followed: with 5 allowed, the sixth redirect answer
            // fails here, after six requests at most.
            if (redirects == kMostListRedirects)
                return Failed("more than 5 redirects");
            // A missing Location becomes empty text, which ResolveRedirect refuses.
            const RedirectTarget next = ResolveRedirect(
                current, win32::WideToUtf8(QueryText(hop.request.get(), WINHTTP_QUERY_LOCATION).value_or(L"")));
            if (!next.ok)
                return Failed(next.error);
            current = next.address;
            continue;
        }
        if (status != 200) {
            const std::string reason = PlainReason(QueryText(hop.request.get(), WINHTTP_QUERY_STATUS_TEXT));
            return Failed("HTTP " + std::to_string(status) + (reason.empty() ? "" : " " + reason));
        }
        FetchResult body = ReadBody(hop.request.get(), limits, deadline, abandoned);
        if (!body.ok)
            return body;
        const std::wstring encoding = QueryText(hop.request.get(), WINHTTP_QUERY_CONTENT_ENCODING).value_or(L"");
        if (encoding.empty() || CompareStringOrdinal(encoding.c_str(), -1, L"identity", -1, TRUE) == CSTR_EQUAL)
            return body;
        if (CompareStringOrdinal(encoding.c_str(), -1, L"gzip", -1, TRUE) != CSTR_EQUAL)
            return Failed("the list comes in an encoding tvdesk cannot read");
        // The bound is given again, since a small packed body can unpack to far more than what
        // ReadBody counted.
        InflatedBody inflated = InflateGzip(body.bytes, kMostListBytes);
        if (!inflated.ok)
            return Failed(inflated.error);
        body.bytes = std::move(inflated.bytes);
        return body;
    }
}

}  // namespace tvdesk
