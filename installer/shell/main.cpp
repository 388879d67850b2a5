// plugsetup's entry point: one modeless dialog and its message loop.
#include "shell/dialog_ids.h"
#include "shell/installer_dialog.h"
#include "shell/installer_state.h"
#include "shell/installer_texts.h"
#include "shell/system_library.h"
#include "uninstall/self_removal.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // Before anything can load a library: a DLL planted beside a downloaded
    // installer must never be picked up.
    RestrictLibrarySearch();
    Installer.instance = instance;

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_INSTALLER), nullptr, InstallerDialogProc, 0);
    if (!dialog) {
        MessageBoxA(nullptr, "Fail to start self-extract program!", kInstallerCaption, MB_ICONWARNING);
        return 0;
    }
    ShowWindow(dialog, show);
    UpdateWindow(dialog);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (Installer.SelfRemovalRequested)
        StartSelfRemoval(instance);
    return 0;
}
