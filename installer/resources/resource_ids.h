// Resource ids of plugsetup.exe: shared by the resource script and the top
// layer, which alone looks its resources up.
#pragma once

#define IDD_INSTALLER 1100
#define IDI_INSTALLER 1000
#define IDS_REGISTER_ERROR 1

#define IDR_SETUP 2000
#define IDR_PURGIX 221
