// What a run asks or tells the person at the machine, and who answers: the
// dialog's boxes in an ordinary run, a fixed policy in a silent one that
// shows no window at all.
#pragma once

#include <windows.h>

enum class CopyAnswer { Retry, Ignore, Abort };

class RunQuestions {
public:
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
    ~RunQuestions() = default;
};

// The boxes of an ordinary run, owned by the dialog. Abort in the copy
// prompt, like a failed registration once reported, gives the install up:
// it is rolled back and the dialog closes.
class DialogQuestions final : public RunQuestions {
public:
    explicit DialogQuestions(HWND dialog) : dialog_(dialog) {}
    void ReportError(const char *text) override;
    CopyAnswer AskAfterFailedCopy(const char *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT result) override;
    void ReportUninstallOutcome(bool complete) override;

private:
    HWND dialog_;
};

// The answers that lose nothing: a file in use is tried again a few times,
// a second apart, and then the install is given up and rolled back; a
// failed registration ends the run. Nothing is shown.
class SilentQuestions final : public RunQuestions {
public:
    void ReportError(const char *) override {}
    CopyAnswer AskAfterFailedCopy(const char *fileName, int retries) override;
    bool GoOnAfterRegistrationFailure(HRESULT) override { return false; }
    void ReportUninstallOutcome(bool) override {}
};

inline constexpr int kSilentCopyRetries = 3;
inline constexpr DWORD kSilentCopyPauseMs = 1000;
