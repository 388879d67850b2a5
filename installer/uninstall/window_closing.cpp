#include "window_closing.h"

#include "system_handles.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace plugsetup {

namespace {

// The access the uninstaller has always asked for on the client's processes.
constexpr DWORD kProcessAccess = 0x1F0FFF;
// A client window that does not answer must not stall the uninstall.
constexpr UINT kCloseSendTimeoutMs = 5000;
constexpr DWORD kPollMs = 100;
constexpr int kAttemptsPerWindow = 2;

// True when the process ended or could not be opened; false when it still
// ran after `waitPolls` polls' time. Waited for on its handle, so that an
// ending process is seen the moment it ends.
bool WaitForProcessEnd(HANDLE process, int waitPolls)
{
    if (process == nullptr)
        return true;
    const DWORD waitMs = static_cast<DWORD>(std::max(waitPolls, 0)) * kPollMs;
    return WaitForSingleObject(process, waitMs) != WAIT_TIMEOUT;
}

DWORD OwnerProcessId(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

bool CloseWindowAndWait(HWND window, int waitPolls)
{
    win32::KernelHandle process(OpenProcess(kProcessAccess, FALSE, OwnerProcessId(window)));
    DWORD_PTR ignored = 0;
    // A client too busy to take the message within the time (a loaded
    // machine) still gets it, queued, and is waited for all the same.
    if (!SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kCloseSendTimeoutMs, &ignored) &&
        IsWindow(window))
        PostMessageA(window, WM_CLOSE, 0, 0);
    return WaitForProcessEnd(process.get(), waitPolls);
}

template <typename T>
bool Contains(const std::vector<T> &items, T item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

bool CloseFirstWindow(const char *title, int waitPolls)
{
    HWND window = FindWindowA(nullptr, title);
    return window == nullptr || CloseWindowAndWait(window, waitPolls);
}

bool CloseEveryWindow(const char *title, int waitPolls, int maxAsked)
{
    bool allEnded = true;
    std::vector<HWND> asked;
    std::vector<DWORD> outlived;
    for (HWND window; (window = FindWindowA(nullptr, title)) != nullptr;) {
        if (static_cast<int>(asked.size()) >= maxAsked ||
            std::count(asked.begin(), asked.end(), window) >= kAttemptsPerWindow)
            return false;
        asked.push_back(window);
        DWORD processId = OwnerProcessId(window);
        // A process known to stay gets its window asked, but no second wait.
        bool knownToStay = Contains(outlived, processId);
        if (!CloseWindowAndWait(window, knownToStay ? 0 : waitPolls)) {
            allEnded = false;
            if (!knownToStay)
                outlived.push_back(processId);
        }
    }
    return allEnded;
}

}  // namespace plugsetup
