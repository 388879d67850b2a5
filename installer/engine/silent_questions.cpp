#include "engine/run_questions.h"

// Calls with `retries` 0, 1 and 2 pause and retry; 3 aborts.
CopyAnswer SilentQuestions::AskAfterFailedCopy(const char *, int retries)
{
    if (retries >= kSilentCopyRetries)
        return CopyAnswer::Abort;
    Sleep(kSilentCopyPauseMs);
    return CopyAnswer::Retry;
}
