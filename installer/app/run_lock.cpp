#include "run_lock.h"

#include "installer_texts.h"

namespace {

constexpr wchar_t kRunMutexName[] = L"Local\\QTVNBox.plugsetup.run";

}  // namespace

bool RunLock::Acquire(DWORD waitMs)
{
    mutex_.Reset(CreateMutexW(nullptr, FALSE, kRunMutexName));
    if (!mutex_.valid())
        return false;
    DWORD waited = WaitForSingleObject(mutex_.get(), waitMs);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    return held_;
}

RunLock::~RunLock()
{
    if (held_)
        ReleaseMutex(mutex_.get());
}

bool ShowRunningDialog()
{
    HWND dialog = FindWindowW(L"#32770", kInstallerCaptionWide);
    if (!dialog)
        return false;
    if (IsIconic(dialog))
        ShowWindow(dialog, SW_RESTORE);
    SetForegroundWindow(dialog);
    return true;
}
