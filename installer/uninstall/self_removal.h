// Removing the installer's own file after it exits, through purgix.dll run
// by the system's rundll32 host.
#pragma once

#include <windows.h>

void WriteResourceFile(HMODULE module, int id, const char *fileName);
void StartSelfRemoval(HINSTANCE instance);
