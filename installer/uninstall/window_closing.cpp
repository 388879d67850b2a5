#include "uninstall/window_closing.h"

#include "shell/handle_owners.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

// The access the uninstaller has always asked for on the client's processes.
constexpr DWORD kProcessAccess = 0x1F0FFF;
// A client window that does not answer must not stall the uninstall.
constexpr UINT kCloseSendTimeoutMs = 5000;
constexpr DWORD kPollMs = 100;
constexpr int kAttemptsPerWindow = 2;

// True when the process ended, could not be opened, or its exit code could
// not be read; false after `waitPolls` re-reads found it still running.
bool WaitForProcessEnd(HANDLE process, int waitPolls)
{
    DWORD exitCode = 0;
    if (process != nullptr)
        GetExitCodeProcess(process, &exitCode);
    for (int waits = 0; exitCode == STILL_ACTIVE;) {
        Sleep(kPollMs);
        if (++waits > waitPolls)
            return false;
        exitCode = 0;
        GetExitCodeProcess(process, &exitCode);
    }
    return true;
}

bool CloseWindowAndWait(HWND window, int waitPolls)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    KernelHandle process(OpenProcess(kProcessAccess, FALSE, processId));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kCloseSendTimeoutMs, &ignored);
    return WaitForProcessEnd(process.get(), waitPolls);
}

}  // namespace

bool CloseFirstWindow(const char *title, int waitPolls)
{
    HWND window = FindWindowA(nullptr, title);
    return window == nullptr || CloseWindowAndWait(window, waitPolls);
}

bool CloseEveryWindow(const char *title, int waitPolls)
{
    bool allEnded = true;
    std::vector<HWND> asked;
    for (HWND window; (window = FindWindowA(nullptr, title)) != nullptr;) {
        if (std::count(asked.begin(), asked.end(), window) >= kAttemptsPerWindow)
            return false;
        asked.push_back(window);
        allEnded = CloseWindowAndWait(window, waitPolls) && allEnded;
    }
    return allEnded;
}
