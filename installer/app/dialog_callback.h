// The dialog's side of the worker's callback, and the worker thread of an
// ordinary run, which reports through it.
#pragma once

#include "install_transaction.h"
#include "install_worker.h"
#include "run_callback.h"
#include "run_log.h"

#include <windows.h>

namespace plugsetup {

// The controls and boxes of an ordinary run, owned by the dialog. Abort in
// the copy prompt, like a failed registration once reported, gives the
// install up: it is rolled back and the dialog closes. `cancel` (the
// dialog's cancel event) is asked whether the run is to stop; `resources`
// holds the texts of the registration box.
class DialogCallback final : public RunCallback {
public:
    DialogCallback(HWND dialog, HANDLE cancel, HINSTANCE resources)
        : dialog_(dialog), cancel_(cancel), resources_(resources)
    {
    }
    void StartProgress() override;
    void ShowPercent(long percent) override;
    void SetBar(int position) override;
    void SetStatus(const wchar_t *text) override;
    bool CancelRequested() override;
    void WorkerEnded(bool twiceSwitch) override;
    void ReportError(const wchar_t *text) override;
    CopyAnswer AskAfterFailedCopy(const wchar_t *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT result) override;
    void ReportUninstallOutcome(bool complete) override;

private:
    HWND dialog_;
    HANDLE cancel_;
    HINSTANCE resources_;
};

// What the dialog hands its worker thread; it outlives the thread. The
// worker fills `outcome` before it presses OK, which reads it.
struct WorkerSetup {
    HWND dialog;
    HANDLE cancel;
    HINSTANCE resources;
    RunLog *log;
    InstallTransaction *transaction;
    WorkerInput input;
    WorkerOutcome outcome;
};

// Thread entry of an ordinary run; the argument is a WorkerSetup. Always 0.
DWORD WINAPI InstallWorker(LPVOID setup);

}  // namespace plugsetup
