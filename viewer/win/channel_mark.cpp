#include "channel_mark.h"

#include <string>

#include "element_ids.h"
#include "layout.h"
#include "menu_skin.h"
#include "wide_text.h"

namespace tvdesk {

int ChannelButtonId(const ChannelEntry *channel)
{
    if (!channel)
        return 0;
    for (std::size_t i = 0; i < kLayoutCount; ++i)
        if (kLayout[i].kind == ElementKind::Button && FindButtonChannel(kLayout[i].name) == channel)
            return kLayout[i].id;
    return 0;
}

void RedrawChannelMarks(const MainWindowState &state, const ChannelEntry *previous)
{
    for (const ChannelEntry *channel : {previous, state.channel})
        if (const int id = ChannelButtonId(channel))
            InvalidateRect(GetDlgItem(state.window, id), nullptr, TRUE);
}

void MarkChannelInTitleAndMenu(const MainWindowState &state)
{
    if (!state.channel)
        return;
    const std::wstring title = std::wstring(kMainWindowTitle) + L" - " + win32::Utf8ToWide(state.channel->caption);
    SetWindowTextW(state.window, title.c_str());
    for (std::size_t i = 0; i < kRegionalChannelCount; ++i)
        CheckMenuItem(state.regionalMenu.get(), static_cast<UINT>(kRegionalMenuFirst + i),
                      MF_BYCOMMAND | (state.channel == &kRegionalChannels[i] ? MF_CHECKED : MF_UNCHECKED));
}

bool OnChannelButtonDraw(const MainWindowState &state, const NMHDR &header, LRESULT &result)
{
    const int marked = ChannelButtonId(state.channel);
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
