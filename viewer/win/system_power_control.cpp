/*
 * Switches the computer off through ExitWindowsEx, after enabling the shutdown privilege, which
 * Windows leaves disabled in a process token by default.
 */
#include "system_power_control.h"

#include "system_handles.h"

#include <windows.h>

namespace tvdesk {

namespace {

void EnableShutdownPrivilege()
{
    win32::KernelHandle token;
    // A failure here just returns, and PowerOff still goes on to try ExitWindowsEx.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.out()))
        return;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        return;
    AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

}  // namespace

void SystemPowerControl::PowerOff()
{
    EnableShutdownPrivilege();
    // EWX_FORCE closes programs without asking them, so unsaved work in them is lost.
    ExitWindowsEx(EWX_POWEROFF | EWX_FORCE,
                  SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED);
}

}  // namespace tvdesk
