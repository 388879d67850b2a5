// What the window's buttons, its label "频道选择" and the menu "附加功能"
// do. Each command only changes properties of the elements.
#pragma once

#include "main_window.h"
#include "shown_channel.h"

namespace tvdesk {

// Loads the channel's page into 超文本浏览框1 and takes the cover away; what
// else a channel change brings is in channel_change.h.
// A list's stream leaves the box blank and goes to the player
// (player_area.h). By value: the caller's may be the state's
// own, which the choice changes.
void SelectChannel(MainWindowState &state, ShownChannel channel);
void OpenRegionalMenu(MainWindowState &state);  // 按钮17 "↓更多↑"
void ShowToolsPanel(MainWindowState &state);    // 按钮18 "〓变形〓"
void BackToPlayer(MainWindowState &state);      // 按钮28 "回到电视"
void ShowCalendar(MainWindowState &state);      // 按钮30 "农历系统"
void HideCalendar(MainWindowState &state);      // 按钮27 "财富软件"
void PickLotteryDigits(MainWindowState &state); // 按钮31
void OpenExtraMenu(MainWindowState &state);     // 透明标签2 "频道选择"
void CloseProgram(MainWindowState &state);      // "关闭"
void Minimize(MainWindowState &state);          // "最小化"
void ContactAuthor(MainWindowState &state);     // "联系作者"

// Runs the command of a WM_COMMAND id; false when the id has none.
bool RunWindowCommand(MainWindowState &state, int id);

}  // namespace tvdesk
