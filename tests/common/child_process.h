// A program started by a test, ended by force if it is still running when
// the test drops it.
#pragma once

#include <windows.h>

#include <string>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Starts `exe` (quoted on its command line) with `arguments` as they stand,
    // in `folder` (the test's own when empty); `environment` (a block of
    // NUL-terminated "NAME=value" texts ending in an empty one) or the test's
    // own when null.
    bool Start(const std::string &exe, const std::string &arguments, const std::string &folder = "",
               const char *environment = nullptr);
    // The same for a program whose path the ANSI code page may not carry.
    bool Start(const std::wstring &exe, const std::wstring &arguments, const std::wstring &folder = L"");
    // The exit code, or STILL_ACTIVE when it has not ended within the time.
    DWORD WaitForExit(DWORD timeoutMs) const;
    bool Running() const;
    // Ends the process at once, as a crash or the task manager would.
    bool Kill() const;
    DWORD id() const { return id_; }
    // Why the last Start failed: the program and the system's error code.
    std::string StartFailure() const { return startFailure_; }

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    std::string startFailure_;
};
