// The dialog's side of the worker's callback, and the worker thread of an
// ordinary run, which reports through it.
#pragma once

#include "install_transaction.h"
#include "run_callback.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// The controls and boxes of an ordinary run, owned by the dialog. Abort in
// the copy prompt, like a failed registration once reported, gives the
// install up: it is rolled back and the dialog closes.
class DialogCallback final : public RunCallback {
public:
    explicit DialogCallback(HWND dialog) : dialog_(dialog) {}
    void StartProgress() override;
    void ShowPercent(long percent) override;
    void SetBar(int position) override;
    void SetStatus(const char *text) override;
    void SetStatusWide(const wchar_t *text) override;
    bool CancelRequested() override;
    void WorkerEnded(bool uninstallSwitch, bool twiceSwitch) override;
    void ReportError(const char *text) override;
    CopyAnswer AskAfterFailedCopy(const char *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT result) override;
    void ReportUninstallOutcome(bool complete) override;

private:
    HWND dialog_;
};

// What the dialog hands its worker thread; it outlives the thread.
struct WorkerSetup {
    HWND dialog;
    RunLog *log;
    InstallTransaction *transaction;
};

// Thread entry of an ordinary run; the argument is a WorkerSetup. Always 0.
DWORD WINAPI InstallWorker(LPVOID setup);

}  // namespace plugsetup
