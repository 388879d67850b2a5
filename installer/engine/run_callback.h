// The one seam between the install worker and whoever runs it: the progress
// it shows, the questions it asks, the errors it reports, its cancellation
// checks and the end of its run. The dialog answers with its controls and
// boxes; a silent run with a fixed policy and no window at all.
#pragma once

#include <windows.h>

namespace plugsetup {

enum class CopyAnswer { Retry, Ignore, Abort };

class RunCallback {
public:
    // Progress: the bar (range 1..100) at 0 with an empty percentage; the bar
    // and "N%"; the bar alone; the status line (catalogue text in the
    // process code page, or wide text such as a file's name).
    virtual void StartProgress() = 0;
    virtual void ShowPercent(long percent) = 0;
    virtual void SetBar(int position) = 0;
    virtual void SetStatus(const char *text) = 0;
    virtual void SetStatusWide(const wchar_t *text) = 0;
    // True once the run is to stop; may wait a while for the answer.
    virtual bool CancelRequested() = 0;
    // The worker's run is over: the bar back at 0, the percentage empty,
    // and the run's outcome handed on (the dialog presses OK on itself).
    virtual void WorkerEnded(bool uninstallSwitch, bool twiceSwitch) = 0;

    // An error that ends the install worker's run.
    virtual void ReportError(const char *text) = 0;
    // A carried file could not replace the one in the target folder after
    // `retries` retries; `fileName` is the container's name (code page 936).
    virtual CopyAnswer AskAfterFailedCopy(const char *fileName, int retries) = 0;
    // A component did not register; true to go on with the others, false to
    // give the install up and roll it back.
    virtual bool GoOnAfterRegistrationFailure(HRESULT result) = 0;
    virtual void ReportUninstallOutcome(bool complete) = 0;

protected:
    ~RunCallback() = default;
};

}  // namespace plugsetup
