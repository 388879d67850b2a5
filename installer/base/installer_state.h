// The installer's process-wide state, shared by the dialog thread and the
// install worker without locks (each field has one writer at a time).
#pragma once

#include <windows.h>

namespace plugsetup {

struct InstallerState {
    HINSTANCE instance;
    HWND dialog;
    // Folder receiving the carried files; always ends in a backslash. Paths
    // are wide text, as the file system names them: no code page between.
    wchar_t TargetFolder[MAX_PATH];
    // Component paths: empty until the worker has finished successfully.
    wchar_t PlayerControlPath[MAX_PATH];
    wchar_t HelperLibraryPath[MAX_PATH];
    wchar_t UpdateHelperPath[MAX_PATH];
    // KiB of the carried files, recorded with the component paths.
    DWORD CarriedKiB;
    // Manual-reset; signalled only by the dialog's close handling.
    HANDLE CancelEvent;
    // Read for its exit code, never closed.
    HANDLE workerThread;
    DWORD workerThreadId;
    HICON bigIcon;
    // Set after a complete uninstall; read by the entry point after the loop.
    bool SelfRemovalRequested;
    // Where the program's file lies once the kept installer has moved it out
    // of the tree it uninstalls; empty: where it was started.
    wchar_t SelfRemovalPath[MAX_PATH];
};

extern InstallerState Installer;

// The components are ready once the worker has recorded the player control.
inline bool ComponentsReady()
{
    return Installer.PlayerControlPath[0] != L'\0';
}

}  // namespace plugsetup
