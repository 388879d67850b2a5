// Message boxes for texts stored in code page 936 (GBK): shown through the
// wide API, so that they read as Chinese whatever the system's code page.
#pragma once

#include <windows.h>

namespace plugsetup {

int GbkMessageBox(HWND owner, const char *gbkText, const char *gbkCaption, UINT type);

}  // namespace plugsetup
