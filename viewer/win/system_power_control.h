// The real power-off the timed shutdown asks for. Kept apart so that nothing
// but the running program ever links a path to it into a window.
#pragma once

#include "shutdown_check.h"

namespace tvdesk {

class SystemPowerControl final : public PowerControl {
public:
    // Enables the shutdown privilege and switches the computer off without
    // waiting for running programs. A refusal is not reported.
    void PowerOff() override;
};

}  // namespace tvdesk
