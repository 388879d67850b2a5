// The one seam between the install worker and whoever runs it: the progress
// it shows, the questions it asks, the errors it reports, its cancellation
// checks and the end of its run. The dialog answers with its controls and
// boxes; a silent run with a fixed policy and no window at all.
#pragma once

#include <windows.h>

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

// The answers that lose nothing: a file in use is tried again a few times,
// a second apart, and then the install is given up and rolled back; a
// failed registration ends the run. Nothing is shown, nothing cancels.
class SilentCallback final : public RunCallback {
public:
    void StartProgress() override {}
    void ShowPercent(long) override {}
    void SetBar(int) override {}
    void SetStatus(const char *) override {}
    void SetStatusWide(const wchar_t *) override {}
    bool CancelRequested() override { return false; }
    void WorkerEnded(bool, bool) override {}
    void ReportError(const char *) override {}
    CopyAnswer AskAfterFailedCopy(const char *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT) override { return false; }
    void ReportUninstallOutcome(bool) override {}
};

inline constexpr int kSilentCopyRetries = 3;
inline constexpr DWORD kSilentCopyPauseMs = 1000;
