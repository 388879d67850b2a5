// Resource and control ids of the installer's dialog; shared by the resource
// script and the code.
#pragma once

#define IDD_INSTALLER 1100
#define IDI_INSTALLER 1000
#define IDS_REGISTER_ERROR 1

#define IDC_PROGRESS 1200
#define IDC_PERCENT 1201
#define IDC_STATUS 1202
#define IDC_HINT 1008
#define IDC_OK 1189
#define IDC_INSTALL 1190
#define IDC_UNINSTALL 1191
#define IDC_CANCEL 1192

#define IDR_SETUP 2000
#define IDR_PURGIX 221
