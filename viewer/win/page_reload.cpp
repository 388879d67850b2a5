#include "page_reload.h"

#include "channel_change.h"
#include "channel_name_window.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "main_window.h"
#include "page_retry.h"
#include "player_area.h"
#include "player_line.h"
#include "wide_text.h"

namespace tvdesk {

namespace {

// The schedule of what the channel shows: its stream's or its page's.
const PageRetry &ChannelRetry(const MainWindowState &state)
{
    return StreamShows(state) ? state.streamRetry.schedule : state.pageRetry;
}

// A page of the user's list says why it failed; the built-in channels'
// pages stay as they always were.
bool PageSaysFailure(const MainWindowState &state)
{
    return state.channel.listed != nullptr;
}

}  // namespace

void ArmChannelRetry(MainWindowState &state)
{
    const PageRetry &retry = ChannelRetry(state);
    const std::uint32_t wait = PageRetryWait(retry, MillisecondsNow(state));
    if (!state.failureReason.empty())
        SetPlayerLine(state, FailureLine(state.failureReason, retry.waiting, wait));
    // One shot for the time left, or to the countdown's next second; a timer
    // that comes early is set again.
    const std::uint32_t second = wait % 1000 ? wait % 1000 : 1000;
    const UINT next = static_cast<UINT>(state.failureReason.empty() || wait < second ? wait : second);
    SetTimer(state.window, kPageRetryTimer, next > USER_TIMER_MINIMUM ? next : USER_TIMER_MINIMUM, nullptr);
}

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
    // A stream is not the box's: the blank page in its place is neither
    // retried nor a load that ends the stream's retries.
    if (!state.channel || ShownChannelIsStream(state.channel))
        return;
    if (code == kBrowserPageLoaded) {
        StopPageRetry(state);
        state.failureReason.clear();
        SetPlayerLine(state, std::wstring());
        return;
    }
    if (code != kBrowserPageFailed || !PlayerShown(state))
        return;
    if (PageSaysFailure(state))
        state.failureReason = kPageFailedReason;
    if (SchedulePageRetry(state.pageRetry, MillisecondsNow(state)))
        ArmChannelRetry(state);
    else if (PageSaysFailure(state))
        SetPlayerLine(state, FailureLine(state.failureReason, false, 0));
}

void OnPageRetryTimer(MainWindowState &state)
{
    KillTimer(state.window, kPageRetryTimer);
    if (IsIconic(state.window) || !state.channel)
        return;
    if (StreamShows(state)) {
        if (!TakeDueStreamRetry(state) && state.streamRetry.schedule.waiting)
            ArmChannelRetry(state);
        return;
    }
    if (TakePageRetry(state.pageRetry, MillisecondsNow(state))) {
        if (PageSaysFailure(state))
            SetPlayerLine(state, kConnectingLine);
        NavigateBrowserBox(state.browser, win32::Utf8ToWide(ShownChannelAddress(state.channel)));
    } else if (state.pageRetry.waiting) {
        ArmChannelRetry(state);
    }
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
    if (ChannelRetry(state).waiting && !IsIconic(state.window))
        ArmChannelRetry(state);
}

void StopPageRetry(MainWindowState &state)
{
    KillTimer(state.window, kPageRetryTimer);
    ResetPageRetry(state.pageRetry);
    ResetPageRetry(state.streamRetry.schedule);
    // Why it failed still stands; no retry is counted down.
    if (!state.failureReason.empty())
        SetPlayerLine(state, FailureLine(state.failureReason, false, 0));
}

}  // namespace tvdesk
