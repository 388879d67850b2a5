// The run's log: UTF-8 lines, each a local time and one step, written to the
// file as soon as they are made, so that a run killed part-way leaves every
// line it made. A log that was never opened takes every line and writes
// nothing: an ordinary run without /LOG goes through the same calls. A line
// that cannot be written (a full disk) ends the log, so that no later line
// follows a gap; the run itself goes on.
#pragma once

#include "command_switches.h"
#include "output_file.h"

#include <windows.h>

#include <string>

namespace plugsetup {

class RunLog {
public:
    RunLog() = default;
    RunLog(const RunLog &) = delete;
    RunLog &operator=(const RunLog &) = delete;

    // Creates the file, or empties it; false when it cannot be created.
    bool Open(const std::wstring &path);
    // Creates the file only when no file of that name exists; false (with
    // GetLastError telling why) otherwise.
    bool OpenNew(const std::wstring &path);
    bool open() const { return file_.valid(); }
    // The path the log was opened with; empty when none was opened.
    const std::wstring &path() const { return path_; }
    void Line(const std::wstring &text);
    // A line stamped with the moment its step happened, for a step made
    // before the log could be opened (a run that waited for the lock).
    void LineAt(const SYSTEMTIME &moment, const std::wstring &text);
    // A text of the process code page, such as the catalogue returns.
    void AnsiLine(const std::wstring &prefix, const char *text);

private:
    bool Create(const std::wstring &path, DWORD disposition);

    win32::OutputFile file_;
    std::wstring path_;
};

// Opens a new log "plugsetup-YYYYMMDD-HHMMSS.log" for `time` in `folder`
// (ending in a backslash); when another run has that name, the first free
// of "...-HHMMSS-2.log", "-3" and on. Each name is taken only if it does not
// exist yet, so two runs in the same second, even at the same moment, never
// share or overwrite a log. False when none could be created.
bool OpenNumberedLog(RunLog &log, const std::wstring &folder, const SYSTEMTIME &time);
// OpenNumberedLog in %TEMP% for the local time now.
bool OpenDefaultLog(RunLog &log);
// "0x" and eight hexadecimal digits.
std::wstring HResultText(HRESULT result);

// Opens the log that the command line asked for; true when none was asked
// for or it is open. A given path that is empty opens nothing. When false,
// LogErrorNow tells why.
bool OpenRequestedLog(RunLog &log, const CommandSwitches &switches);
// The system's error of the failure just met, never ERROR_SUCCESS.
DWORD LogErrorNow();

}  // namespace plugsetup
