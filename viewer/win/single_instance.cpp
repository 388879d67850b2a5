#include "single_instance.h"

#include "element_ids.h"
#include "list_source.h"
#include "viewer_settings.h"

namespace tvdesk {

namespace {

// In the session's namespace: other sessions run their own.
constexpr wchar_t kLockName[] = L"Local\\TvdeskSingleInstance";
// How long a second start waits for the first one's window.
constexpr DWORD kWindowWaitMs = 5000;
constexpr DWORD kWindowPollMs = 50;
constexpr UINT kAnswerWaitMs = 5000;

}  // namespace

InstanceLock::InstanceLock()
{
    mutex_.Reset(CreateMutexW(nullptr, FALSE, kLockName));
    first_ = !mutex_.valid() || GetLastError() != ERROR_ALREADY_EXISTS;
}

UINT BringForwardMessage()
{
    static const UINT message = RegisterWindowMessageW(kBringForwardMessage);
    return message;
}

bool BringFirstInstanceForward(const std::wstring &list)
{
    HWND first = nullptr;
    for (DWORD waited = 0; !(first = FindWindowW(kMainWindowClass, nullptr)) && waited < kWindowWaitMs;
         waited += kWindowPollMs)
        Sleep(kWindowPollMs);
    if (!first)
        return false;
    // This start came from the user: it may hand the foreground on.
    DWORD processId = 0;
    GetWindowThreadProcessId(first, &processId);
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(first, BringForwardMessage(), 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer))
        return false;
    if (list.empty() || list.size() > kMostSettingChars)
        return true;
    COPYDATASTRUCT data = {kListHandoverTag, static_cast<DWORD>(list.size() * sizeof(wchar_t)),
                           const_cast<wchar_t *>(list.data())};
    return SendMessageTimeoutW(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                               kAnswerWaitMs, &answer) != 0;
}

void ComeForward(HWND window)
{
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    // Activation alone leaves a covered window under Wine's other windows:
    // it is raised first, then made the foreground as far as the system
    // lets it (the second start handed its right on).
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (!SetForegroundWindow(window))
        FlashWindow(window, TRUE);
}

}  // namespace tvdesk
