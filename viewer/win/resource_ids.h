/* Resource ids of tvdesk.exe; read by the resource compiler too. */
#pragma once

/* The lowest id: Explorer shows the program's first icon group. */
#define TVDESK_ICON 1

/* The "频道列表…" dialog and its controls. */
#define IDD_CHANNEL_LIST 100
#define IDC_LIST_SOURCE_LABEL 1001
#define IDC_LIST_SOURCE 1002
#define IDC_LIST_BROWSE 1003
#define IDC_LIST_REFRESH 1004
#define IDC_LIST_COUNT 1005
#define IDC_LIST_REFRESHED 1006
#define IDC_LIST_ERROR 1007
#define IDC_LIST_EMPTY_NOTE 1008
