#include "installer_state.h"

namespace plugsetup {

InstallerState Installer;

}  // namespace plugsetup
