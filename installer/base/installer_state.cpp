#include "installer_state.h"

InstallerState Installer;
