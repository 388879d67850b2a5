/*
 * Reads the Windows local time and converts it with ToCivil.
 */
#include "system_local_clock.h"

#include <windows.h>

#include "shutdown_row.h"

namespace tvdesk {

CivilDateTime SystemLocalClock::Now()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ToCivil(now);
}

}  // namespace tvdesk
