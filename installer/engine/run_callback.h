// The one seam between the engine (and the uninstaller above it) and whoever
// runs them: the progress shown, the questions asked, the notices given,
// the cancellation checks and the end of the worker's run, all in wide text.
// The dialog answers with its controls and boxes; a silent run with a fixed
// policy and no window at all.
#pragma once

#include <windows.h>

namespace plugsetup {

enum class CopyAnswer { Retry, Ignore, Abort };

class RunCallback {
public:
    // Progress: the bar (range 1..100) at 0 with an empty percentage; the bar
    // and "N%"; the bar alone; the status line.
    virtual void StartProgress() = 0;
    virtual void ShowPercent(long percent) = 0;
    virtual void SetBar(int position) = 0;
    virtual void SetStatus(const wchar_t *text) = 0;
    // True once the run is to stop; may wait a while for the answer.
    virtual bool CancelRequested() = 0;
    // The worker's run is over: the bar back at 0, the percentage empty,
    // and the run's end handed on (the dialog presses OK on itself, twice
    // for the /a switch).
    virtual void WorkerEnded(bool twiceSwitch) = 0;

    // An error that ends the install worker's run.
    virtual void ReportError(const wchar_t *text) = 0;
    // A carried file could not replace the one in the target folder after
    // `retries` retries; `fileName` is the record's checked name.
    virtual CopyAnswer AskAfterFailedCopy(const wchar_t *fileName, int retries) = 0;
    // A component did not register; true to go on with the others, false to
    // give the install up and roll it back.
    virtual bool GoOnAfterRegistrationFailure(HRESULT result) = 0;
    virtual void ReportUninstallOutcome(bool complete) = 0;

protected:
    ~RunCallback() = default;
};

// (done / total) x 100 in floating point, truncated toward zero.
inline long PercentOf(unsigned done, unsigned total)
{
    return long(double(done) / double(total) * 100.0);
}

}  // namespace plugsetup
