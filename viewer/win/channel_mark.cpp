#include "channel_mark.h"

#include <string>

#include "element_ids.h"
#include "layout.h"
#include "menu_skin.h"
#include "window_channels.h"

namespace tvdesk {

void RedrawChannelMarks(const MainWindowState &state, const ShownChannel &previous)
{
    for (const ShownChannel &channel : {previous, state.channel})
        if (const int id = ChannelButtonId(state, channel))
            InvalidateRect(GetDlgItem(state.window, id), nullptr, TRUE);
}

void MarkChannelInTitleAndMenu(const MainWindowState &state, const ShownChannel &previous)
{
    if (!state.channel)
        return;
    const std::wstring title = std::wstring(kMainWindowTitle) + L" - " + ShownChannelName(state.channel);
    SetWindowTextW(state.window, title.c_str());
    if (!state.list.channels.empty()) {
        // Only the two entries that change: a list's menu may be long.
        for (const ShownChannel &channel : {previous, state.channel}) {
            const std::size_t index = ListIndexOf(state, channel);
            if (index < static_cast<std::size_t>(kMostListMenuChannels))
                CheckMenuItem(state.regionalMenu.get(), static_cast<UINT>(kListMenuFirst + index),
                              MF_BYCOMMAND | (channel == state.channel ? MF_CHECKED : MF_UNCHECKED));
        }
        return;
    }
    for (std::size_t i = 0; i < kRegionalChannelCount; ++i)
        CheckMenuItem(state.regionalMenu.get(), static_cast<UINT>(kRegionalMenuFirst + i),
                      MF_BYCOMMAND | (state.channel == &kRegionalChannels[i] ? MF_CHECKED : MF_UNCHECKED));
}

bool OnChannelButtonDraw(const MainWindowState &state, const NMHDR &header, LRESULT &result)
{
    const int marked = ChannelButtonId(state, state.channel);
    if (header.code != NM_CUSTOMDRAW || !marked || static_cast<int>(header.idFrom) != marked)
        return false;
    const NMCUSTOMDRAW &draw = reinterpret_cast<const NMCUSTOMDRAW &>(header);
    if (draw.dwDrawStage == CDDS_PREPAINT) {
        result = CDRF_NOTIFYPOSTPAINT;
        return true;
    }
    if (draw.dwDrawStage == CDDS_POSTPAINT) {
        DrawSkinMark(draw.hdc, draw.rc, state.dpi, state.highContrast);
        result = CDRF_DODEFAULT;
        return true;
    }
    return false;
}

}  // namespace tvdesk
