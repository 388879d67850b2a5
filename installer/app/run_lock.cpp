#include "run_lock.h"

#include "installer_texts.h"
#include "writable_folder.h"

namespace plugsetup {

namespace {

constexpr wchar_t kLockName[] = L"QTVN.plugsetup-lock";
// How often a waiting run looks again.
constexpr DWORD kRetryMs = 200;

std::wstring LockPath()
{
    std::wstring base = GetWritableBaseFolderWide();
    if (base.empty())
        return L"";
    if (base.back() != L'\\')
        base += L'\\';
    return base + kLockName;
}

}  // namespace

bool RunLock::Acquire(DWORD waitMs)
{
    std::wstring path = LockPath();
    if (path.empty()) {
        SetLastError(ERROR_BAD_PATHNAME);
        return false;
    }
    DWORD start = GetTickCount();
    for (;;) {
        file_.Reset(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (file_.valid())
            return true;
        DWORD error = GetLastError();
        // Held, or being deleted by the holder that just ended.
        bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
        // With a wait of 0 the first failure is final. The unsigned difference stays right when
        // the tick count wraps.
        if (!held || GetTickCount() - start >= waitMs) {
            // Restored after the calls in between, because the caller reads it with GetLastError.
            SetLastError(error);
            return false;
        }
        Sleep(kRetryMs);
    }
}

bool ShowRunningDialog()
{
    HWND dialog = FindWindowW(L"#32770", kInstallerCaptionWide);
    if (!dialog)
        return false;
    if (IsIconic(dialog))
        ShowWindow(dialog, SW_RESTORE);
    // A box the dialog shows disables it: the box is what answers, so it is
    // what comes forward, never the dialog over it.
    HWND active = GetLastActivePopup(dialog);
    SetForegroundWindow(active ? active : dialog);
    return true;
}

}  // namespace plugsetup
