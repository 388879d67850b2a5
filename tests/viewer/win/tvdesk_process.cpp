#include "tvdesk_process.h"

#include <commctrl.h>

#include <algorithm>

#include "child_process.h"
#include "element_ids.h"
#include "wine_paths.h"

namespace {

// How long an xdotool run takes beyond its keys' delays, at most.
const DWORD kXdotoolMarginMs = 150;

struct WindowSearch {
    DWORD processId;
    const wchar_t *className;
    TopWindowState state;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<WindowSearch *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner == search->processId && lstrcmpW(className, search->className) == 0 &&
        (search->state == TopWindowState::Any || IsWindowVisible(window))) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindTopWindow(DWORD processId, const wchar_t *className, TopWindowState state)
{
    WindowSearch search = {processId, className, state, nullptr};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitUntil(const std::function<bool()> &condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(20);
    }
    return true;
}

TvdeskProcess::~TvdeskProcess()
{
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        if (window_)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool TvdeskProcess::Launch(const std::string &exeUnixPath, const std::wstring &arguments)
{
    if (remembered_.empty())
        for (const wchar_t *name : tvdesk::kRememberedSettings)
            remembered_.push_back(std::make_unique<SettingGuard>(name));
    std::string path = WinePath(exeUnixPath);
    std::wstring command = L"\"" + std::wstring(path.begin(), path.end()) + L"\"";
    if (!arguments.empty())
        command += L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    return CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_) !=
           FALSE;
}

bool TvdeskProcess::Start(const std::string &exeUnixPath, const std::wstring &arguments)
{
    if (!Launch(exeUnixPath, arguments))
        return false;
    WaitUntil([&] { return (window_ = FindTopWindow(process_.dwProcessId, tvdesk::kMainWindowClass)) != nullptr; },
              15000);
    return window_ != nullptr;
}

HWND TvdeskProcess::Element(int id) const
{
    return GetDlgItem(window_, id);
}

std::wstring TvdeskProcess::Text(int id) const
{
    // GetWindowText would give another process's edit box its creation text only.
    wchar_t text[4096] = {};
    SendMessageW(Element(id), WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    return text;
}

bool TvdeskProcess::Visible(int id) const
{
    return IsWindowVisible(Element(id)) != FALSE;
}

void TvdeskProcess::Click(int id) const
{
    SendMessageW(Element(id), BM_CLICK, 0, 0);
}

HWND TvdeskProcess::WaitForMenuWindow() const
{
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = FindTopWindow(process_.dwProcessId, L"#32768")) != nullptr; }, 5000);
    return menu;
}

HWND TvdeskProcess::ClickForMenu(int id) const
{
    // The menu runs its own loop inside the command: a sent click would wait for it.
    PostMessageW(Element(id), BM_CLICK, 0, 0);
    return WaitForMenuWindow();
}

HWND TvdeskProcess::PressForMenu(int id) const
{
    PostMessageW(Element(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(Element(id), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    return WaitForMenuWindow();
}

void TvdeskProcess::ChooseMenuEntry(HWND menu, int index) const
{
    for (int i = 0; i <= index; ++i)
        PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }, 5000);
}

HWND TvdeskProcess::ShownMenu() const
{
    return WaitForMenuWindow();
}

bool TvdeskProcess::PressKeys(const std::string &keys, int delayMs) const
{
    // Wine's X11 driver names the X window of each top-level window in this
    // property; xdotool focuses it and types there. Wine starts xdotool as a
    // Unix process, whose end cannot be waited for.
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window_, L"__wine_x11_whole_window"));
    if (!xWindow)
        return false;

    ChildProcess xdotool;
    // The last xdotool may still be releasing its keys: a key pressed by the
    // next one meanwhile is lost. Each one gets its keys' time and a margin.
    const DWORD now = GetTickCount();
    if (static_cast<LONG>(keysDoneAt_ - now) > 0)
        Sleep(keysDoneAt_ - now);
    const DWORD keyCount = 1 + static_cast<DWORD>(std::count(keys.begin(), keys.end(), ' '));
    keysDoneAt_ = GetTickCount() + kXdotoolMarginMs + keyCount * static_cast<DWORD>(delayMs);
    return xdotool.Start("Z:\\usr\\bin\\xdotool",
                         "windowfocus --sync " + std::to_string(xWindow) + " key --delay " + std::to_string(delayMs) +
                             " " + keys);
}

HWND TvdeskProcess::Focus() const
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool TvdeskProcess::DateBoxTime(int id, SYSTEMTIME &time) const
{
    void *remote = VirtualAllocEx(process_.hProcess, nullptr, sizeof(SYSTEMTIME), MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return false;
    LRESULT kind = SendMessageW(Element(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(remote));
    SIZE_T read = 0;
    bool ok = kind == GDT_VALID && ReadProcessMemory(process_.hProcess, remote, &time, sizeof(time), &read) &&
              read == sizeof(time);
    VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
    return ok;
}

long TvdeskProcess::WaitForExit(DWORD milliseconds) const
{
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}
