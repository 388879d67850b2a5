#include <windows.h>
#include <ole2.h>

#include <string>

#include "command_line_list.h"
#include "engine_settings.h"
#include "list_source.h"
#include "main_window.h"
#include "message_routing.h"
#include "player_volume.h"
#include "remembered_state.h"
#include "single_instance.h"
#include "system_local_clock.h"
#include "system_power_control.h"

namespace {

// OLE stays initialised for the whole run: the browser box needs it.
struct OleSession {
    HRESULT result = OleInitialize(nullptr);
    ~OleSession()
    {
        if (SUCCEEDED(result))
            OleUninitialize();
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const std::wstring list = tvdesk::ListFromCommandLine(GetCommandLineW());
    tvdesk::InstanceLock lock;
    if (!lock.first()) {
        tvdesk::BringFirstInstanceForward(list);
        return 0;
    }
    OleSession ole;
    // Before the engine starts: it reads these values once per process. A
    // value that cannot be written leaves the engine's default for it; the
    // box's own security manager refuses local addresses either way.
    tvdesk::KeepEngineValuesFor(tvdesk::ProgramFileName());
    tvdesk::SystemLocalClock clock;
    tvdesk::SystemPowerControl power;
    tvdesk::MainWindowState state;
    state.clock = &clock;
    state.power = &power;
    state.remembers = true;
    if (!tvdesk::RegisterMainWindowClasses(instance) || !tvdesk::CreateMainWindow(instance, state))
        return 0;
    tvdesk::RestoreRememberedWindow(state);
    tvdesk::RestoreRememberedVolume(state);
    if (list.empty())
        tvdesk::LoadListSetting(state);
    else
        tvdesk::TakeListFromUser(state, list);
    tvdesk::ResumeLastChannel(state);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (tvdesk::RouteMainWindowMessage(state, message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
