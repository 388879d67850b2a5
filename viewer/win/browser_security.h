// The security manager the box's site offers the engine. The engine asks it
// about every address it would reach, not only the navigations its events
// report: images, scripts, style sheets, objects, downloads and the target
// of a redirect. An address the box's policy refuses is disallowed whatever
// the action and placed in the restricted zone; every other question is left
// to the engine's own manager.
#pragma once

#include <windows.h>

#include <urlmon.h>

#include "com_ptr.h"

namespace tvdesk {

win32::ComPtr<IInternetSecurityManager> MakeBrowserSecurity();

}  // namespace tvdesk
