// The programs' icons, drawn in code at any size.
#pragma once

#include "ico_file.h"

namespace icons {

// plugsetup's: a dark screen with a white play triangle, 256 colours.
IconImage InstallerIconImage(int n);

// tvdesk's: a television set with antennae and a pink play mark, 32-bit with
// anti-aliased edges.
IconImage ViewerIconImage(int n);

}  // namespace icons
