/*
 * Answers a failed copy from the retry count alone: 2 sleeps a second and retries, 3 aborts.
 */
#include "silent_callback.h"

namespace plugsetup {

CopyAnswer SilentCallback::AskAfterFailedCopy(const wchar_t *, int retries)
{
    if (retries >= kSilentCopyRetries)
        return CopyAnswer::Abort;
    Sleep(kSilentCopyPauseMs);
    return CopyAnswer::Retry;
}

}  // namespace plugsetup
