#include "child_process.h"

namespace {

// A kill takes effect only when the process has ended; on a loaded machine
// that is not at once, and a program left running would meet the next case.
constexpr DWORD kKillMs = 60000;

}  // namespace

ChildProcess::~ChildProcess()
{
    if (!process_)
        return;
    // Waiting after the kill matters because TerminateProcess only begins the ending; the handle
    // must stay open until that wait is over.
    if (Running()) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, kKillMs);
    }
    CloseHandle(process_);
}

bool ChildProcess::Start(const std::string &exe, const std::string &arguments, const std::string &folder,
                         const char *environment)
{
    // The quotes keep a path with spaces as one argument: C:\My Tools\a.exe with /x becomes "C:\My
    // Tools\a.exe" /x.
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    return StartAnsi(exe.c_str(), commandLine, folder, environment);
}

bool ChildProcess::StartCommandLine(const std::string &commandLine, const std::string &folder)
{
    // With no separate program name, the system takes the program from the first part of the
    // command line.
    return StartAnsi(nullptr, commandLine, folder, nullptr);
}

bool ChildProcess::StartWithStandardError(const std::string &exe, const std::string &arguments,
                                          const std::string &folder, HANDLE standardError)
{
    std::string commandLine = "\"" + exe + "\" " + arguments;
    return StartAnsi(exe.c_str(), commandLine, folder, nullptr, standardError);
}

bool ChildProcess::StartAnsi(const char *exe, std::string commandLine, const std::string &folder,
                             const char *environment, HANDLE standardError)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (standardError) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdError = standardError;
    }
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(exe, &commandLine[0], nullptr, nullptr, standardError != nullptr, 0,
                        const_cast<char *>(environment),
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        DWORD error = GetLastError();
        startFailure_ = "could not start [" + commandLine + "] in [" + folder + "]: error " + std::to_string(error);
        return false;
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
    return true;
}

bool ChildProcess::Start(const std::wstring &exe, const std::wstring &arguments, const std::wstring &folder)
{
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        DWORD error = GetLastError();
        startFailure_ = "could not start a program named in wide text: error " + std::to_string(error);
        return false;
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
    return true;
}

ProcessEnd ChildProcess::WaitForExit(DWORD timeoutMs) const
{
    // Starts out as NotStarted, which is what a null handle returns. The exit code is read only
    // once the wait has seen the process end.
    ProcessEnd end;
    if (!process_)
        return end;
    switch (WaitForSingleObject(process_, timeoutMs)) {
    case WAIT_OBJECT_0:
        if (GetExitCodeProcess(process_, &end.code)) {
            end.state = ProcessEnd::State::Ended;
        } else {
            end.state = ProcessEnd::State::WaitFailed;
            end.error = GetLastError();
        }
        break;
    case WAIT_TIMEOUT:
        end.state = ProcessEnd::State::StillRunning;
        end.waitedMs = timeoutMs;
        break;
    default:
        end.state = ProcessEnd::State::WaitFailed;
        end.error = GetLastError();
        break;
    }
    return end;
}

bool operator==(const ProcessEnd &end, DWORD code)
{
    // The ended() test is needed because code stays 0 for a program that never started or still
    // runs; without it, such a result would equal a successful exit.
    return end.ended() && end.code == code;
}

bool operator!=(const ProcessEnd &end, DWORD code)
{
    return !(end == code);
}

std::ostream &operator<<(std::ostream &out, const ProcessEnd &end)
{
    switch (end.state) {
    case ProcessEnd::State::Ended:
        return out << "ended with exit code " << end.code;
    case ProcessEnd::State::StillRunning:
        return out << "still running (timed out after " << end.waitedMs << " ms)";
    case ProcessEnd::State::NotStarted:
        return out << "never started";
    case ProcessEnd::State::WaitFailed:
        return out << "could not be waited for (error " << end.error << ")";
    }
    return out;
}

bool ChildProcess::Kill() const
{
    // Returns true only once the process is really gone, so Running is false afterwards. Exit code
    // 9 tells this kill from the destructor's, which uses 1.
    return process_ && TerminateProcess(process_, 9) && WaitForSingleObject(process_, kKillMs) == WAIT_OBJECT_0;
}

bool ChildProcess::Running() const
{
    // A zero timeout asks without blocking. Asking the handle rather than the exit code keeps a
    // program that ended with 259 from looking alive.
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}
