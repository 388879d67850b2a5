// Build-time settings of plugsetup: the publisher's name and web address,
// and the version of the plug-in it carries.
#pragma once

#include "build_version.h"

// Shown in the dialog's disabled publisher line.
#define PLUGSETUP_PUBLISHER_NAME TVDESK_COMPANY_NAME
// Written as "URLInfoAbout" of the uninstall entry.
#define PLUGSETUP_PUBLISHER_URL "http://www.qtvn.example/"
// Written as "DisplayVersion" of the uninstall entry: the build's version,
// the one the binaries' version resources show.
#define PLUGSETUP_PLUGIN_VERSION TVDESK_VERSION_TEXT
