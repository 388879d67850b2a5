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

constexpr wchar_t kClientProgram[] = L"qtvnbox.exe";
constexpr int kRemovalRetries = 51;
constexpr DWORD kRetryPauseMs = 100;

// What the desktop client keeps beside the installer's folder, in removal order.
struct ClientItem {
    const wchar_t *name;
    bool tree;
};
constexpr ClientItem kClientItems[] = {
    {L"default.kss", false}, {L"FlashPlayer.exe", false}, {L"dxva_sig.txt", false}, {L"update", true}, {L"data", true},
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
    wchar_t desktop[MAX_PATH];
    wchar_t shortcut[MAX_PATH];
    // Without a desktop folder the name would be taken relative to the current folder.
    if (SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_DESKTOP, FALSE) && desktop[0] != L'\0' &&
        JoinPath(shortcut, MAX_PATH, desktop, L"qtvn box.lnk"))
        DeleteFileW(shortcut);
}

// The per-user tree, retried while something (typically a browser holding the
// player control) keeps a file open.
bool RemoveQtvnFolder(const std::wstring &base)
{
    wchar_t folder[MAX_PATH];
    if (!JoinPath(folder, MAX_PATH, base.c_str(), L"QTVN"))
        return false;
    bool removed = DeleteTree(folder) != 0;
    for (int retry = 0; !removed && retry < kRemovalRetries; ++retry) {
        Sleep(kRetryPauseMs);
        removed = DeleteTree(folder) != 0;
    }
    return removed;
}

bool RemoveDrmFolder(const std::wstring &base)
{
    wchar_t folder[MAX_PATH];
    return JoinPath(folder, MAX_PATH, base.c_str(), L"safenetdrm") && DeleteTree(folder) != 0;
}

bool FileExists(const wchar_t *path)
{
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Only a "tv" folder whose parent holds the client's program is the client's
// layout; a folder merely named tv, and what lies beside it, is someone else's.
bool FindClientLayout(ClientLayout &layout)
{
    wchar_t installerFile[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, installerFile, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !FindClientLayoutByName(installerFile, layout))
        return false;
    wchar_t program[MAX_PATH];
    return JoinPath(program, MAX_PATH, layout.clientFolder, kClientProgram) && FileExists(program);
}

void RemoveClientItem(const wchar_t *clientFolder, const ClientItem &item)
{
    wchar_t path[MAX_PATH];
    if (!JoinPath(path, MAX_PATH, clientFolder, item.name))
        return;
    if (item.tree)
        DeleteTree(path);
    else
        DeleteFileW(path);
}

}  // namespace

bool UninstallSteps(HWND dialog, const std::wstring &baseFolder)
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
        if (!UninstallSteps(dialog, GetWritableBaseFolderWide())) {
            GbkMessageBox(dialog, kIncompleteText, kIncompleteCaption, MB_OK);
            return 0;
        }
        Installer.SelfRemovalRequested = true;
        GbkMessageBox(dialog, kCompleteText, kCompleteCaption, MB_OK);
    } catch (...) {
    }
    return 0;
}
