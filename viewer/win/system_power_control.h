// The real power-off the timed shutdown asks for. Only the program's entry
// point creates one: the window takes whatever power-off it is handed, and
// tests hand it a stand-in.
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
