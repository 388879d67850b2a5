#include "uninstall/uninstaller.h"

// PLACEHOLDER until the uninstaller lands: removes nothing, reports nothing.
int RunUninstall(int)
{
    return 0;
}

// PLACEHOLDER until the uninstaller lands.
int DeleteTree(const char *)
{
    return 0;
}
