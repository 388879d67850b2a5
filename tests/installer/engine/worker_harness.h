// The install worker run in this process against a stand-in dialog. The
// worker's control updates are synchronous, so a test that acts on an update
// acts at an exact point of the run, while the worker waits for it.
#pragma once

#include "dialog_callback.h"
#include "install_worker.h"
#include "run_log.h"
#include "system_handles.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// One update of the dialog's controls: the bar's position (id 1200) or the
// text of the percentage (1201) or the status line (1202).
struct ControlUpdate {
    int id;
    int position;
    std::string text;
};

class WorkerHarness {
public:
    // The worker copies into the "tv" folder of `qtvnFolder` (ending in a
    // backslash), keeping its journal and backups in its "rollback" folder,
    // as in the installation; the carried container is this program's
    // "SETUP" resource 2000.
    explicit WorkerHarness(const std::string &qtvnFolder);
    ~WorkerHarness();
    WorkerHarness(const WorkerHarness &) = delete;
    WorkerHarness &operator=(const WorkerHarness &) = delete;

    // Called for every update, on this thread, while the worker waits.
    std::function<void(const ControlUpdate &)> onUpdate;

    // Runs the worker to its end, handling the dialog's messages meanwhile;
    // false when it did not end within the time.
    bool Run(DWORD timeoutMs);

    void Cancel() const { SetEvent(cancelEvent_.get()); }
    DWORD workerThreadId() const { return workerThreadId_; }
    const std::vector<ControlUpdate> &updates() const { return updates_; }
    // How many times the worker pressed OK.
    int okPressed() const { return okPressed_; }
    // Where the worker copies to, ending in a backslash.
    const std::wstring &targetFolder() const { return targetFolder_; }
    // What the worker left for the dialog to read.
    const plugsetup::WorkerOutcome &outcome() const { return setup_.outcome; }

    // Called by the stand-in dialog.
    void Record(const ControlUpdate &update);
    void PressOk() { ++okPressed_; }

private:
    HWND dialog_ = nullptr;
    std::wstring targetFolder_;
    plugsetup::RunLog noLog_;
    plugsetup::InstallTransaction transaction_;
    win32::KernelHandle cancelEvent_;
    plugsetup::WorkerSetup setup_ = {};
    DWORD workerThreadId_ = 0;
    std::vector<ControlUpdate> updates_;
    int okPressed_ = 0;
};

// The texts that the status line showed, in order.
std::vector<std::string> StatusTexts(const std::vector<ControlUpdate> &updates);
