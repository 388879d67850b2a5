#include "silent_callback.h"

CopyAnswer SilentCallback::AskAfterFailedCopy(const char *, int retries)
{
    if (retries >= kSilentCopyRetries)
        return CopyAnswer::Abort;
    Sleep(kSilentCopyPauseMs);
    return CopyAnswer::Retry;
}
