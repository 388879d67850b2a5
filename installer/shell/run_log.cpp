/*
 * Decides where the run's log goes and writes its lines. OpenRequestedLog turns the parsed
 * switches into a path and Open creates the file; after that Line stamps each text, converts it to
 * UTF-8 and writes it, and AnsiLine widens its text before passing it to Line. Failed writes are
 * not reported, so they do not stop a run.
 */
#include "shell/run_log.h"

#include "shell/wide_text.h"

#include <strsafe.h>

#include <vector>

bool RunLog::Open(const std::wstring &path)
{
    // DefaultLogPath answers with an empty path when it fails, which ends here as a log that is
    // not open.
    if (path.empty())
        return false;
    // Others may read the log while the run goes on.
    file_.Reset(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    return file_.valid();
}

void RunLog::Line(const std::wstring &text)
{
    if (!file_.valid())
        return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t stamp[32];
    if (FAILED(StringCchPrintfW(stamp, 32, L"%04u-%02u-%02u %02u:%02u:%02u  ", unsigned(now.wYear),
                                unsigned(now.wMonth), unsigned(now.wDay), unsigned(now.wHour), unsigned(now.wMinute),
                                unsigned(now.wSecond))))
        stamp[0] = L'\0';
    std::string line = Utf8From(stamp + text + L"\r\n");
    // One write per line, straight to the system: nothing waits in a buffer
    // of ours when the process is ended.
    DWORD written = 0;
    WriteFile(file_.get(), line.data(), DWORD(line.size()), &written, nullptr);
}

void RunLog::AnsiLine(const std::wstring &prefix, const char *text)
{
    // Tested here as well, to spare the conversion when there is no log.
    if (file_.valid())
        Line(prefix + WideFrom(text, CP_ACP));
}

std::wstring DefaultLogPath()
{
    // With no buffer, the call returns the length needed. The second call returns the length
    // without the terminating zero; a value not below the buffer size means the path no longer
    // fitted.
    DWORD length = GetTempPathW(0, nullptr);
    if (length == 0)
        return std::wstring();
    std::vector<wchar_t> folder(length + 1);
    length = GetTempPathW(DWORD(folder.size()), folder.data());
    if (length == 0 || length >= folder.size())
        return std::wstring();
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[64];
    if (FAILED(StringCchPrintfW(name, 64, L"plugsetup-%04u%02u%02u-%02u%02u%02u.log", unsigned(now.wYear),
                                unsigned(now.wMonth), unsigned(now.wDay), unsigned(now.wHour), unsigned(now.wMinute),
                                unsigned(now.wSecond))))
        return std::wstring();
    // GetTempPathW ends its result in a backslash, so the name can follow directly.
    return std::wstring(folder.data(), length) + name;
}

std::wstring HResultText(HRESULT result)
{
    wchar_t text[16];
    // Takes 10 characters and a zero: E_FAIL becomes 0x80004005.
    if (FAILED(StringCchPrintfW(text, 16, L"0x%08X", unsigned(result))))
        return std::wstring();
    return text;
}

bool OpenRequestedLog(RunLog &log, const CommandSwitches &switches)
{
    switch (switches.log) {
    case LogRequest::None:
        return true;
    case LogRequest::DefaultPath:
        return log.Open(DefaultLogPath());
    default:
        return log.Open(switches.logPath);
    }
}
