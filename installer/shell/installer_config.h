// Build-time settings of plugsetup: the publisher's name and web address,
// and the version of the plug-in it carries.
#pragma once

// Shown in the dialog's disabled publisher line.
#define PLUGSETUP_PUBLISHER_NAME "QTVN Media"
// Written as "URLInfoAbout" of the uninstall entry.
#define PLUGSETUP_PUBLISHER_URL "http://www.qtvn.example/"
// Written as "DisplayVersion" of the uninstall entry.
#define PLUGSETUP_PLUGIN_VERSION "1.0.0"
