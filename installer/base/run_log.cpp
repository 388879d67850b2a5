#include "run_log.h"

#include "wide_text.h"

#include <strsafe.h>

#include <vector>

namespace plugsetup {

bool RunLog::Open(const std::wstring &path)
{
    return Create(path, CREATE_ALWAYS);
}

bool RunLog::OpenNew(const std::wstring &path)
{
    return Create(path, CREATE_NEW);
}

bool RunLog::Create(const std::wstring &path, DWORD disposition)
{
    file_.Close();
    path_.clear();
    if (path.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    // Others may read the log while the run goes on.
    if (!file_.Open(path.c_str(), disposition, FILE_SHARE_READ))
        return false;
    path_ = path;
    return true;
}

void RunLog::Line(const std::wstring &text)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    LineAt(now, text);
}

void RunLog::LineAt(const SYSTEMTIME &now, const std::wstring &text)
{
    if (!file_.valid())
        return;
    wchar_t stamp[32];
    if (FAILED(StringCchPrintfW(stamp, 32, L"%04u-%02u-%02u %02u:%02u:%02u  ", unsigned(now.wYear),
                                unsigned(now.wMonth), unsigned(now.wDay), unsigned(now.wHour), unsigned(now.wMinute),
                                unsigned(now.wSecond))))
        stamp[0] = L'\0';
    std::string line = win32::Utf8From(stamp + text + L"\r\n");
    // One write per line, straight to the system: nothing waits in a buffer
    // of ours when the process is ended.
    if (!file_.Write(line.data(), DWORD(line.size())))
        file_.Close();
}

void RunLog::AnsiLine(const std::wstring &prefix, const char *text)
{
    if (file_.valid())
        Line(prefix + win32::WideFrom(text, CP_ACP));
}

namespace {

// Far more runs than can start in one second; a bound all the same, so that
// a folder that answers "exists" to every name cannot hold the run.
constexpr unsigned kLastLogNumber = 9999;

bool NameTaken(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

} // namespace

bool OpenNumberedLog(RunLog &log, const std::wstring &folder, const SYSTEMTIME &time)
{
    wchar_t stem[32];
    if (FAILED(StringCchPrintfW(stem, 32, L"plugsetup-%04u%02u%02u-%02u%02u%02u", unsigned(time.wYear),
                                unsigned(time.wMonth), unsigned(time.wDay), unsigned(time.wHour),
                                unsigned(time.wMinute), unsigned(time.wSecond))))
        return false;
    if (log.OpenNew(folder + stem + L".log"))
        return true;
    for (unsigned number = 2; number <= kLastLogNumber && NameTaken(GetLastError()); ++number) {
        wchar_t suffix[16];
        if (FAILED(StringCchPrintfW(suffix, 16, L"-%u.log", number)))
            return false;
        if (log.OpenNew(folder + stem + suffix))
            return true;
    }
    return false;
}

bool OpenDefaultLog(RunLog &log)
{
    DWORD length = GetTempPathW(0, nullptr);
    if (length == 0)
        return false;
    std::vector<wchar_t> folder(length + 1);
    length = GetTempPathW(DWORD(folder.size()), folder.data());
    if (length == 0 || length >= folder.size())
        return false;
    SYSTEMTIME now;
    GetLocalTime(&now);
    return OpenNumberedLog(log, std::wstring(folder.data(), length), now);
}

std::wstring HResultText(HRESULT result)
{
    wchar_t text[16];
    if (FAILED(StringCchPrintfW(text, 16, L"0x%08X", unsigned(result))))
        return std::wstring();
    return text;
}

DWORD LogErrorNow()
{
    DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_OPEN_FAILED;
}

bool OpenRequestedLog(RunLog &log, const CommandSwitches &switches)
{
    switch (switches.log) {
    case LogRequest::None:
        return true;
    case LogRequest::DefaultPath:
        return OpenDefaultLog(log);
    default:
        return log.Open(switches.logPath);
    }
}

}  // namespace plugsetup
