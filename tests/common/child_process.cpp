#include "child_process.h"

ChildProcess::~ChildProcess()
{
    if (!process_)
        return;
    if (Running()) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool ChildProcess::Start(const std::string &exe, const std::string &arguments, const std::string &folder,
                         const char *environment)
{
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, const_cast<char *>(environment),
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        DWORD error = GetLastError();
        startFailure_ = "could not start " + exe + " in [" + folder + "]: error " + std::to_string(error);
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

DWORD ChildProcess::WaitForExit(DWORD timeoutMs) const
{
    if (!process_ || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

bool ChildProcess::Kill() const
{
    return process_ && TerminateProcess(process_, 9) && WaitForSingleObject(process_, 5000) == WAIT_OBJECT_0;
}

bool ChildProcess::Running() const
{
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}
