#include "uninstall/uninstaller.h"

#include "engine/component_registration.h"
#include "engine/writable_folder.h"
#include "shell/dialog_ids.h"
#include "shell/gbk_message.h"
#include "shell/installer_state.h"
#include "uninstall/uninstall_messages.h"
#include "uninstall/uninstall_paths.h"
#include "uninstall/uninstall_progress.h"
#include "uninstall/window_closing.h"

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>

namespace {

constexpr char kClientProgram[] = "qtvnbox.exe";
constexpr int kRemovalRetries = 51;
constexpr DWORD kRetryPauseMs = 100;

// What the desktop client keeps beside the installer's folder, in removal order.
struct ClientItem {
    const char *name;
    bool tree;
};
constexpr ClientItem kClientItems[] = {
    {"default.kss", false}, {"FlashPlayer.exe", false}, {"dxva_sig.txt", false}, {"update", true}, {"data", true},
};

class ProgressBar {
public:
    explicit ProgressBar(HWND dialog) : dialog_(dialog) {}
    void Step()
    {
        ++steps_;
        Set(BarPosition(steps_));
    }
    void Set(int position) { SendDlgItemMessageA(dialog_, IDC_PROGRESS, PBM_SETPOS, position, 0); }

private:
    HWND dialog_;
    int steps_ = 0;
};

void DeleteDesktopShortcut()
{
    char desktop[MAX_PATH];
    char shortcut[MAX_PATH];
    // Without a desktop folder the name would be taken relative to the current folder.
    if (SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOP, FALSE) && desktop[0] != '\0' &&
        JoinPath(shortcut, sizeof shortcut, desktop, "qtvn box.lnk"))
        DeleteFileA(shortcut);
}

// The per-user tree, retried while something (typically a browser holding the
// player control) keeps a file open.
bool RemoveQtvnFolder(const std::string &base)
{
    char folder[MAX_PATH];
    if (!JoinPath(folder, sizeof folder, base.c_str(), "QTVN"))
        return false;
    bool removed = DeleteTree(folder) != 0;
    for (int retry = 0; !removed && retry < kRemovalRetries; ++retry) {
        Sleep(kRetryPauseMs);
        removed = DeleteTree(folder) != 0;
    }
    return removed;
}

bool RemoveDrmFolder(const std::string &base)
{
    char folder[MAX_PATH];
    return JoinPath(folder, sizeof folder, base.c_str(), "safenetdrm") && DeleteTree(folder) != 0;
}

bool FileExists(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Only a "tv" folder whose parent holds the client's program is the client's
// layout; a folder merely named tv, and what lies beside it, is someone else's.
bool FindClientLayout(ClientLayout &layout)
{
    char installerFile[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, installerFile, sizeof installerFile);
    if (length == 0 || length >= sizeof installerFile || !FindClientLayoutByName(installerFile, layout))
        return false;
    char program[MAX_PATH];
    return JoinPath(program, sizeof program, layout.clientFolder, kClientProgram) && FileExists(program);
}

void RemoveClientItem(const char *clientFolder, const ClientItem &item)
{
    char path[MAX_PATH];
    if (!JoinPath(path, sizeof path, clientFolder, item.name))
        return;
    if (item.tree)
        DeleteTree(path);
    else
        DeleteFileA(path);
}

}  // namespace

bool UninstallSteps(HWND dialog, const std::string &baseFolder)
{
    ProgressBar bar(dialog);
    EnableWindow(GetDlgItem(dialog, IDC_OK), FALSE);

    RegisterComponent(nullptr, Installer.PlayerControlPath, TRUE);
    bar.Step();
    bar.Step();

    bool timedOut = !CloseFirstWindow("QTVN Box", kProcessWaitPolls);
    bar.Step();

    DeleteDesktopShortcut();
    bar.Step();

    timedOut = !CloseEveryWindow("QTVN Live", kProcessWaitPolls) || timedOut;
    bar.Step();

    // Without a base folder nothing is removed relative to the current
    // folder, and the uninstall cannot be complete.
    bool removed = !baseFolder.empty() && RemoveQtvnFolder(baseFolder);
    bar.Step();
    removed = !baseFolder.empty() && RemoveDrmFolder(baseFolder) && removed;
    bar.Step();

    ClientLayout layout;
    bool clientLayout = FindClientLayout(layout);
    if (clientLayout)
        DeleteTree(layout.installerFolder);
    bar.Step();

    for (const ClientItem &item : kClientItems) {
        if (clientLayout)
            RemoveClientItem(layout.clientFolder, item);
        bar.Step();
    }

    if (!removed || timedOut)
        return false;
    if (clientLayout) {
        ClientItem program = {kClientProgram, false};
        RemoveClientItem(layout.clientFolder, program);
    }
    bar.Set(kBarEnd);
    return true;
}

int RunUninstall(int)
{
    // Called from the dialog procedure: nothing may escape into the system's
    // dispatch. A failure part-way ends the run without a message.
    try {
        HWND dialog = Installer.dialog;
        if (!UninstallSteps(dialog, GetWritableBaseFolder())) {
            GbkMessageBox(dialog, kIncompleteText, kIncompleteCaption, MB_OK);
            return 0;
        }
        Installer.SelfRemovalRequested = true;
        GbkMessageBox(dialog, kCompleteText, kCompleteCaption, MB_OK);
    } catch (...) {
    }
    return 0;
}
