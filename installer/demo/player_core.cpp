/*
 * Returns the version compiled into this library, for the control to compare with its own.
 */
#include "player_core.h"

int PlayerCoreVersion()
{
    return kPlayerCoreVersion;
}
