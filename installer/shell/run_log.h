// The run's log: UTF-8 lines, each a local time and one step, written to the
// file as soon as they are made, so that a run killed part-way leaves every
// line it made. A log that was never opened takes every line and writes
// nothing: an ordinary run without /LOG goes through the same calls.
#pragma once

#include "shell/command_switches.h"
#include "shell/handle_owners.h"

#include <windows.h>

#include <string>

class RunLog {
public:
    RunLog() = default;
    RunLog(const RunLog &) = delete;
    RunLog &operator=(const RunLog &) = delete;

    // Creates the file, or empties it; false when it cannot be created.
    bool Open(const std::wstring &path);
    bool open() const { return file_.valid(); }
    void Line(const std::wstring &text);
    // A text of the process code page, such as the catalogue returns.
    void AnsiLine(const std::wstring &prefix, const char *text);

private:
    KernelHandle file_;
};

// "%TEMP%\plugsetup-YYYYMMDD-HHMMSS.log" for the local time now; empty when
// the temporary folder is unknown.
std::wstring DefaultLogPath();
// "0x" and eight hexadecimal digits.
std::wstring HResultText(HRESULT result);

// Opens the log that the command line asked for; true when none was asked
// for or it is open. A given path that is empty opens nothing.
bool OpenRequestedLog(RunLog &log, const CommandSwitches &switches);
