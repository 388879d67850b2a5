// The installation's folders: everything of ours hangs below the writable
// base folder's "QTVN\"; the carried files go to "QTVN\tv\".
#pragma once

#include <windows.h>

#include <string>

namespace plugsetup {

// "QTVN\tv\" below the writable base folder, where the carried files go;
// empty when it would not fit a path buffer. Nothing is created: the run
// that writes there makes the folder, so that a failed first install can
// take it away again.
std::wstring TargetFolder();
// "QTVN\" below the writable base folder, ending in a backslash; empty when
// it would not fit a path buffer.
std::wstring QtvnFolder();
// Where a successful install keeps a copy of its installer, which the
// uninstall entry names: "QTVN\setup\plugsetup.exe".
std::wstring KeptInstallerFolder();
std::wstring KeptInstallerPath();

}  // namespace plugsetup
