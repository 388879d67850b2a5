// Control ids of the installer's dialog; shared by the resource script and
// the dialog's code.
#pragma once

#define IDC_PROGRESS 1200
#define IDC_PERCENT 1201
#define IDC_STATUS 1202
#define IDC_HINT 1008
#define IDC_OK 1189
#define IDC_INSTALL 1190
#define IDC_UNINSTALL 1191
#define IDC_CANCEL 1192
