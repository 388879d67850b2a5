// A program started by a test, ended by force if it is still running when
// the test drops it.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>

// How a wait for a program's end came out. It equals an exit code only when
// the program ended with that code; printed, it says whether the program
// ended and with what code, was still running when the wait gave up, was
// never started, or could not be waited for, so that a failure never takes
// one for another (an exit code of 259 is no timeout).
struct ProcessEnd {
    enum class State { Ended, StillRunning, NotStarted, WaitFailed };
    State state = State::NotStarted;
    DWORD code = 0;       // the exit code, when it ended
    DWORD waitedMs = 0;   // how long the wait lasted, when it gave up
    DWORD error = 0;      // the system's error, when the wait failed

    bool ended() const { return state == State::Ended; }
};
bool operator==(const ProcessEnd &end, DWORD code);
bool operator!=(const ProcessEnd &end, DWORD code);
std::ostream &operator<<(std::ostream &out, const ProcessEnd &end);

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
    // Starts a whole command line as a shell entry holds it (the program
    // first, quoted or not), in `folder`.
    bool StartCommandLine(const std::string &commandLine, const std::string &folder);
    // Start, the program's standard error going to `standardError` (an
    // inheritable handle).
    bool StartWithStandardError(const std::string &exe, const std::string &arguments, const std::string &folder,
                                HANDLE standardError);
    // The same for a program whose path the ANSI code page may not carry.
    bool Start(const std::wstring &exe, const std::wstring &arguments, const std::wstring &folder = L"");
    // Waits up to `timeoutMs` for the program to end.
    ProcessEnd WaitForExit(DWORD timeoutMs) const;
    bool Running() const;
    // Ends the process at once, as a crash or the task manager would.
    bool Kill() const;
    DWORD id() const { return id_; }
    // Why the last Start failed: the program and the system's error code.
    std::string StartFailure() const { return startFailure_; }

private:
    bool StartAnsi(const char *exe, std::string commandLine, const std::string &folder, const char *environment,
                   HANDLE standardError = nullptr);

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    std::string startFailure_;
};
