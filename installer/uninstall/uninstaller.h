// Removing what the installer and the desktop client placed on the machine.
#pragma once

// Always 0; the outcome reaches the user as a message box and the entry
// point through Installer.SelfRemovalRequested.
int RunUninstall(int reserved);
// 1 when the folder (no trailing backslash) is gone or never existed and
// everything inside it could be deleted. Links (junctions, symbolic links)
// are removed themselves and never followed.
int DeleteTree(const char *path);
