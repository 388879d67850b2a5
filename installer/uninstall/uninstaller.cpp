#include "uninstaller.h"

#include "component_registration.h"
#include "path_text.h"
#include "removal_log.h"
#include "uninstall_paths.h"
#include "uninstall_progress.h"
#include "window_closing.h"
#include "writable_folder.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace plugsetup {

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

// The uninstall's steps on the callback's bar.
class ProgressBar {
public:
    explicit ProgressBar(RunCallback &callback) : callback_(callback) {}
    void Step()
    {
        ++steps_;
        callback_.SetBar(BarPosition(steps_));
    }
    void End() { callback_.SetBar(kBarEnd); }

private:
    RunCallback &callback_;
    int steps_ = 0;
};

// Removes a file, or a tree, logging what went and what stayed; the
// removal's own result.
bool RemoveLogged(RunLog &log, const wchar_t *path, bool tree)
{
    RemovalWatch watch(log, path);
    bool removed = tree ? !DeleteTree(path).failed() : DeleteFileW(path) != FALSE;
    watch.LogOutcome();
    return removed;
}

void DeleteDesktopShortcut(RunLog &log)
{
    // The call fills a MAX_PATH buffer, as the system defines it.
    wchar_t desktop[MAX_PATH];
    std::wstring shortcut;
    // Without a desktop folder the name would be taken relative to the current folder.
    if (SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_DESKTOP, FALSE) && desktop[0] != L'\0' &&
        JoinPath(shortcut, desktop, L"qtvn box.lnk"))
        RemoveLogged(log, shortcut.c_str(), false);
}

// The per-user tree, retried while something (typically a browser holding the
// player control) keeps a file open.
bool RemoveQtvnFolder(const std::wstring &base, RunLog &log)
{
    std::wstring folder;
    if (!JoinPath(folder, base, L"QTVN"))
        return false;
    RemovalWatch watch(log, folder.c_str());
    RunFailure failure = DeleteTree(folder.c_str());
    for (int retry = 0; failure.failed() && retry < kRemovalRetries; ++retry) {
        Sleep(kRetryPauseMs);
        failure = DeleteTree(folder.c_str());
    }
    // The watch logs every entry that stayed.
    watch.LogOutcome();
    return !failure.failed();
}

bool RemoveDrmFolder(const std::wstring &base, RunLog &log)
{
    std::wstring folder;
    return JoinPath(folder, base, L"safenetdrm") && RemoveLogged(log, folder.c_str(), true);
}

// A file, not a folder.
bool ExistsAsFile(const wchar_t *path)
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
    std::wstring program;
    return JoinPath(program, layout.clientFolder, kClientProgram) && ExistsAsFile(program.c_str());
}

void RemoveClientItem(const std::wstring &clientFolder, const ClientItem &item, RunLog &log)
{
    std::wstring path;
    if (JoinPath(path, clientFolder, item.name))
        RemoveLogged(log, path.c_str(), item.tree);
}

void LogUnclosedWindow(RunLog &log, bool closed, const wchar_t *title)
{
    if (!closed)
        log.Line(L"a window titled " + std::wstring(title) + L" did not close in time");
}

}  // namespace

bool UninstallSteps(const std::wstring &playerControl, const std::wstring &baseFolder, RunCallback &callback,
                    RunLog &log)
{
    ProgressBar bar(callback);

    HRESULT unregistered = RegisterComponent(playerControl.c_str(), TRUE);
    log.Line(L"unregistered " + playerControl + L": " + HResultText(unregistered));
    bar.Step();
    bar.Step();

    bool boxClosed = CloseFirstWindow("QTVN Box", kProcessWaitPolls);
    LogUnclosedWindow(log, boxClosed, L"QTVN Box");
    bar.Step();

    DeleteDesktopShortcut(log);
    bar.Step();

    bool liveClosed = CloseEveryWindow("QTVN Live", kProcessWaitPolls);
    LogUnclosedWindow(log, liveClosed, L"QTVN Live");
    bool timedOut = !boxClosed || !liveClosed;
    bar.Step();

    // Without a base folder nothing is removed relative to the current
    // folder, and the uninstall cannot be complete.
    bool removed = !baseFolder.empty() && RemoveQtvnFolder(baseFolder, log);
    bar.Step();
    removed = !baseFolder.empty() && RemoveDrmFolder(baseFolder, log) && removed;
    bar.Step();

    ClientLayout layout;
    bool clientLayout = FindClientLayout(layout);
    // The running program's own file stays; the self-removal takes it.
    if (clientLayout)
        RemoveLogged(log, layout.installerFolder.c_str(), true);
    bar.Step();

    for (const ClientItem &item : kClientItems) {
        if (clientLayout)
            RemoveClientItem(layout.clientFolder, item, log);
        bar.Step();
    }

    if (!removed || timedOut)
        return false;
    if (clientLayout) {
        ClientItem program = {kClientProgram, false};
        RemoveClientItem(layout.clientFolder, program, log);
    }
    bar.End();
    return true;
}

UninstallEnd RunUninstall(const std::wstring &playerControl, RunCallback &callback, RunLog &log)
{
    // Called from the dialog procedure: nothing may escape into the system's
    // dispatch.
    try {
        return UninstallSteps(playerControl, GetWritableBaseFolderWide(), callback, log) ? UninstallEnd::Complete
                                                                                         : UninstallEnd::Incomplete;
    } catch (...) {
        log.Line(L"error: the uninstall ended part-way");
        return UninstallEnd::EndedPartWay;
    }
}

}  // namespace plugsetup
