// The carried container: the program's own "SETUP" resource.
#pragma once

#include "install_worker.h"

#include <windows.h>

namespace plugsetup {

// The resource of `module`, or no bytes when it is missing or empty (the
// worker refuses such a payload).
CarriedPayload FindCarriedPayload(HMODULE module);

}  // namespace plugsetup
