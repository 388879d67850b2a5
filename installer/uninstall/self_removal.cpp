#include "uninstall/self_removal.h"

// PLACEHOLDER until the self-removal launcher lands: writes and starts nothing.
void WriteResourceFile(HMODULE, int, const char *)
{
}

// PLACEHOLDER until the self-removal launcher lands.
void StartSelfRemoval(HINSTANCE)
{
}
