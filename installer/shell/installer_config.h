// Build-time settings of plugsetup: the publisher's name and web address.
#pragma once

// Shown in the dialog's disabled publisher line.
#define PLUGSETUP_PUBLISHER_NAME "QTVN Media"
// Written as "URLInfoAbout" of the uninstall entry.
#define PLUGSETUP_PUBLISHER_URL "http://www.qtvn.example/"
