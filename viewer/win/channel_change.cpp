#include "channel_change.h"

#include "channel_name_window.h"
#include "main_window.h"
#include "page_reload.h"
#include "window_commands.h"

namespace tvdesk {

void NoteChannelChange(MainWindowState &state, const ShownChannel &channel)
{
    // The same channel again is no change: the recall key keeps its place.
    if (state.channel && state.channel != channel)
        state.previousChannel = state.channel;
    StopPageRetry(state);
    ShowChannelName(state, ShownChannelName(channel));
}

void RecallPreviousChannel(MainWindowState &state)
{
    if (state.previousChannel)
        SelectChannel(state, state.previousChannel);
}

}  // namespace tvdesk
