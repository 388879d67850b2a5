#include "worker_harness.h"

#include "installer_driver.h"

#include "carried_payload.h"
#include "dialog_controls.h"
#include "install_worker.h"

#include <commctrl.h>

using namespace plugsetup;

namespace {

constexpr char kDialogClass[] = "WorkerHarnessDialog";
constexpr char kControlClass[] = "WorkerHarnessControl";
const int kControls[] = {IDC_PROGRESS, IDC_PERCENT, IDC_STATUS};

WorkerHarness *Active = nullptr;

LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    int id = GetDlgCtrlID(control);
    if (Active && message == PBM_SETPOS)
        Active->Record({id, int(wParam), ""});
    if (Active && message == WM_SETTEXT)
        Active->Record({id, 0, reinterpret_cast<const char *>(lParam)});
    return DefWindowProcA(control, message, wParam, lParam);
}

LRESULT CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Active && message == WM_COMMAND && LOWORD(wParam) == IDC_OK)
        Active->PressOk();
    return DefWindowProcA(dialog, message, wParam, lParam);
}

void RegisterClasses()
{
    WNDCLASSA windowClass = {};
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpfnWndProc = DialogProc;
    windowClass.lpszClassName = kDialogClass;
    RegisterClassA(&windowClass);
    windowClass.lpfnWndProc = ControlProc;
    windowClass.lpszClassName = kControlClass;
    RegisterClassA(&windowClass);
}

void HandlePendingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

}  // namespace

WorkerHarness::WorkerHarness(const std::string &qtvnFolder)
    : targetFolder_(Widen(qtvnFolder + "tv\\")), transaction_(Widen(qtvnFolder), noLog_),
      cancelEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    RegisterClasses();
    dialog_ = CreateWindowA(kDialogClass, "QTVN Player Installer V1.0", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int id : kControls)
        CreateWindowA(kControlClass, "", WS_CHILD, 0, 0, 10, 10, dialog_, HMENU(INT_PTR(id)), GetModuleHandleA(nullptr),
                      nullptr);
    Active = this;
}

WorkerHarness::~WorkerHarness()
{
    Active = nullptr;
    DestroyWindow(dialog_);
}

void WorkerHarness::Record(const ControlUpdate &update)
{
    updates_.push_back(update);
    if (onUpdate)
        onUpdate(update);
}

bool WorkerHarness::Run(DWORD timeoutMs)
{
    HMODULE program = GetModuleHandleW(nullptr);
    setup_ = {dialog_, cancelEvent_.get(), program, &noLog_, &transaction_, {targetFolder_, FindCarriedPayload(program)},
              {}};
    HANDLE worker = CreateThread(nullptr, 0, InstallWorker, &setup_, CREATE_SUSPENDED, &workerThreadId_);
    if (!worker)
        return false;
    ResumeThread(worker);
    DWORD start = GetTickCount();
    bool ended = false;
    for (DWORD elapsed = 0; !ended && elapsed < timeoutMs; elapsed = GetTickCount() - start) {
        ended = MsgWaitForMultipleObjects(1, &worker, FALSE, timeoutMs - elapsed, QS_ALLINPUT) == WAIT_OBJECT_0;
        HandlePendingMessages();
    }
    // A worker that never ends must not outlive the test's dialog.
    if (!ended)
        TerminateThread(worker, 1);
    CloseHandle(worker);
    return ended;
}

std::vector<std::string> StatusTexts(const std::vector<ControlUpdate> &updates)
{
    std::vector<std::string> texts;
    for (const ControlUpdate &update : updates) {
        if (update.id == IDC_STATUS)
            texts.push_back(update.text);
    }
    return texts;
}
