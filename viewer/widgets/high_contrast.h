// The system's high-contrast mode, which asks programs to draw with the
// system's colours. The program asks the system; tests stand in for it
// (Wine always answers "off").
#pragma once

namespace tvdesk {

class ContrastSetting {
public:
    virtual ~ContrastSetting() = default;
    virtual bool HighContrast() = 0;
};

// SPI_GETHIGHCONTRAST: true while the mode is on.
bool SystemHighContrast();

}  // namespace tvdesk
