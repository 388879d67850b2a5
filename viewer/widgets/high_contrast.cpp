/*
 * Asks Windows whether high contrast is on; a failed query counts as off.
 */
#include "high_contrast.h"

#include <windows.h>

namespace tvdesk {

bool SystemHighContrast()
{
    HIGHCONTRASTW setting = {};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace tvdesk
