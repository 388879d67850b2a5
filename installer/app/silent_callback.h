// The silent run's side of the worker's callback.
#pragma once

#include "run_callback.h"

#include <windows.h>

namespace plugsetup {

// The answers that lose nothing: a file in use is tried again a few times,
// a second apart, and then the install is given up and rolled back; a
// failed registration ends the run. Nothing is shown, nothing cancels.
class SilentCallback final : public RunCallback {
public:
    void StartProgress() override {}
    void ShowPercent(long) override {}
    void SetBar(int) override {}
    void SetStatus(const wchar_t *) override {}
    bool CancelRequested() override { return false; }
    void WorkerEnded(bool) override {}
    void ReportError(const wchar_t *) override {}
    CopyAnswer AskAfterFailedCopy(const wchar_t *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT) override { return false; }
    void ReportUninstallOutcome(bool) override {}
};

inline constexpr int kSilentCopyRetries = 3;
inline constexpr DWORD kSilentCopyPauseMs = 1000;

}  // namespace plugsetup
