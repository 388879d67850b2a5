#include "page_reload.h"

#include "channel_change.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "main_window.h"
#include "page_retry.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// One shot for the time left; a timer that comes early is set again.
void ArmRetryTimer(MainWindowState &state)
{
    const UINT wait = PageRetryWait(state.pageRetry, MillisecondsNow(state));
    SetTimer(state.window, kPageRetryTimer, wait > USER_TIMER_MINIMUM ? wait : USER_TIMER_MINIMUM, nullptr);
}

}  // namespace

void OnBrowserNotification(MainWindowState &state, WORD code)
{
    if (code == kBrowserReloadKey) {
        ReloadChannel(state);
        return;
    }
    if (code == kBrowserRecallKey) {
        RecallPreviousChannel(state);
        return;
    }
    if (code == kBrowserPageLoaded) {
        StopPageRetry(state);
        return;
    }
    // A stream is not the box's: the blank page in its place is not retried.
    if (code != kBrowserPageFailed || !state.channel || ShownChannelIsStream(state.channel) || !PlayerShown(state))
        return;
    if (SchedulePageRetry(state.pageRetry, MillisecondsNow(state)))
        ArmRetryTimer(state);
}

void OnPageRetryTimer(MainWindowState &state)
{
    KillTimer(state.window, kPageRetryTimer);
    if (IsIconic(state.window) || !state.channel)
        return;
    if (TakePageRetry(state.pageRetry, MillisecondsNow(state)))
        NavigateBrowserBox(state.browser, win32::Utf8ToWide(ShownChannelAddress(state.channel)));
    else if (state.pageRetry.waiting)
        ArmRetryTimer(state);
}

void ReloadChannel(MainWindowState &state)
{
    if (!state.channel || ShownChannelIsStream(state.channel))
        return;
    StopPageRetry(state);
    NavigateBrowserBox(state.browser, win32::Utf8ToWide(ShownChannelAddress(state.channel)));
}

void ResumePageRetry(MainWindowState &state)
{
    if (state.pageRetry.waiting && !IsIconic(state.window))
        ArmRetryTimer(state);
}

void StopPageRetry(MainWindowState &state)
{
    KillTimer(state.window, kPageRetryTimer);
    ResetPageRetry(state.pageRetry);
}

}  // namespace tvdesk
