// The close box and the Cancel button while the worker runs, in this
// process: the dialog of plugsetup.exe's own resources with the real dialog
// procedure, its message loop run as the program runs it. The worker's
// control updates are synchronous, so each stop comes at an exact point of
// the run. Once the loop ends the program ends: by then the worker must have
// rolled back and ended, or what it had not yet removed would stay.
#include "dialog_controls.h"
#include "installation_state.h"
#include "installer_dialog.h"
#include "installer_driver.h"
#include "resource_ids.h"
#include "run_state.h"
#include "target_folder.h"
#include "wine_paths.h"

#include <gtest/gtest.h>

#include <string>

using namespace plugsetup;

namespace {

// The update that marks a phase: the status line's text, its nth showing.
struct Phase {
    const char *name;
    const char *status;
    int showing;
};

const Phase kPhases[] = {
    {"preparing", "Preparing data file...", 1},
    {"decompressing", "Decompress merge data file...", 1},
    {"reading the container", "Initialize file information...", 1},
    {"extracting", "Extracting file information...", 2},
    {"copying", "Copying ...\\", 1},
};

// What the user does: the message a click sends to the dialog.
struct Stop {
    const char *name;
    UINT message;
    WPARAM wParam;
};

const Stop kStops[] = {
    {"close box", WM_CLOSE, 0},
    {"Cancel", WM_COMMAND, MAKEWPARAM(IDC_CANCEL, BN_CLICKED)},
};

struct Watch {
    HWND dialog;
    const Phase *phase;
    const Stop *stop;
    int seen;
    bool stopped;
};

Watch *Watched = nullptr;

// Sees every message the worker sends to this thread's windows before the
// window does, while the worker waits for it.
LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && Watched && !Watched->stopped && sent->message == WM_SETTEXT && sent->lParam &&
        GetDlgCtrlID(sent->hwnd) == IDC_STATUS) {
        // The file names of the copy phase come through the wide call, and the
        // hook sees that text as it was sent.
        const char *bytes = reinterpret_cast<const char *>(sent->lParam);
        const std::string text =
            bytes[0] != '\0' && bytes[1] == '\0' ? Narrow(reinterpret_cast<const wchar_t *>(sent->lParam)) : bytes;
        if (text.compare(0, std::string(Watched->phase->status).size(), Watched->phase->status) == 0 &&
            ++Watched->seen == Watched->phase->showing) {
            LPARAM button = Watched->stop->message == WM_COMMAND
                                ? reinterpret_cast<LPARAM>(GetDlgItem(Watched->dialog, IDC_CANCEL))
                                : 0;
            PostMessageA(Watched->dialog, Watched->stop->message, Watched->stop->wParam, button);
            Watched->stopped = true;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The program's message loop, bounded in time.
void RunMessageLoop(HWND dialog)
{
    UINT_PTR limit = SetTimer(nullptr, 0, kRunMs, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == limit)
            break;
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    KillTimer(nullptr, limit);
}

// Lets a worker the loop left behind finish, so that the next case starts clean.
void DrainWorker(HANDLE worker)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < kRunMs &&
           MsgWaitForMultipleObjects(1, &worker, FALSE, kRunMs, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
}

TEST(InstallerDialog, CloseBoxAndCancelLetTheWorkerRollBackBeforeTheEnd)
{
    HMODULE program = LoadLibraryExA(WinePath(PLUGSETUP_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    for (const Stop &stop : kStops) {
        for (const Phase &phase : kPhases) {
            SCOPED_TRACE(std::string(stop.name) + " while " + phase.name);
            RemoveInstallation({});
            const std::vector<std::string> tempBefore = FilesIn(TempFolder());

            Program = RunState{};
            Program.instance = program;
            Watch watch = {nullptr, &phase, &stop, 0, false};
            Watched = &watch;
            // The worker starts inside the creation; it can show nothing
            // before this thread takes messages.
            RunLog noLog;
            InstallTransaction transaction(QtvnFolder(), noLog);
            DialogRun run = {&noLog, &transaction, {}};
            HWND dialog = CreateDialogParamA(program, MAKEINTRESOURCEA(IDD_INSTALLER), nullptr, InstallerDialogProc,
                                             reinterpret_cast<LPARAM>(&run));
            ASSERT_NE(dialog, nullptr);
            watch.dialog = dialog;
            HANDLE worker = Program.workerThread.get();
            ASSERT_NE(worker, nullptr);

            RunMessageLoop(dialog);
            const bool workerEnded = WaitForSingleObject(worker, 0) == WAIT_OBJECT_0;
            const std::vector<std::string> tempAfter = FilesIn(TempFolder());

            DrainWorker(worker);
            Watched = nullptr;
            // The dialog's close handling runs once more and asks to quit.
            DestroyWindow(dialog);
            MSG left;
            while (PeekMessageA(&left, nullptr, 0, 0, PM_REMOVE))
                ;
            Program = RunState{};
            RemoveInstallation({});

            EXPECT_TRUE(watch.stopped);
            EXPECT_TRUE(workerEnded) << "the program ends while the worker still runs";
            EXPECT_EQ(tempAfter, tempBefore) << "temporary files left behind";
        }
    }
    UnhookWindowsHookEx(hook);
    FreeLibrary(program);
}

}  // namespace
