// Stands in for the desktop client in the uninstall tests: opens windows
// titled "QTVN Box" and "QTVN Live" and ends once they are closed.
//   --box            one "QTVN Box" window
//   --live N         N "QTVN Live" windows
//   --ignore-close   the windows refuse WM_CLOSE
//   --linger         the process keeps running after its windows closed
//   --recreate       every window closed is replaced by a new one of its title
//   --hang           the windows are opened, but no message is ever handled
// It ends by itself after two minutes, so that a failed test leaves nothing.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT kLifetimeMs = 120000;

bool IgnoreClose = false;
bool Linger = false;
bool Recreate = false;
int OpenWindows = 0;

bool OpenWindow(HINSTANCE instance, const char *title, bool shown = true)
{
    HWND window = CreateWindowA("FakeClientWindow", title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                                instance, nullptr);
    if (window == nullptr)
        return false;
    ++OpenWindows;
    if (shown)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    return true;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        if (Recreate) {
            // The new window first, so that the count never reaches 0. It
            // stays hidden: the search finds it all the same, and without a
            // window manager Wine takes two seconds to take a shown one away.
            char title[64] = {};
            GetWindowTextA(window, title, sizeof title);
            OpenWindow(GetModuleHandleA(nullptr), title, false);
        }
        if (!IgnoreClose)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        if (--OpenWindows == 0 && !Linger)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    bool box = false;
    int live = 0;
    bool hang = false;
    for (int i = 1; i < __argc; ++i) {
        if (std::strcmp(__argv[i], "--box") == 0)
            box = true;
        else if (std::strcmp(__argv[i], "--live") == 0 && i + 1 < __argc)
            live = std::atoi(__argv[++i]);
        else if (std::strcmp(__argv[i], "--ignore-close") == 0)
            IgnoreClose = true;
        else if (std::strcmp(__argv[i], "--linger") == 0)
            Linger = true;
        else if (std::strcmp(__argv[i], "--recreate") == 0)
            Recreate = true;
        else if (std::strcmp(__argv[i], "--hang") == 0)
            hang = true;
        else
            return 2;
    }

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "FakeClientWindow";
    if (!RegisterClassA(&windowClass))
        return 3;
    if (box && !OpenWindow(instance, "QTVN Box"))
        return 4;
    for (int i = 0; i < live; ++i) {
        if (!OpenWindow(instance, "QTVN Live"))
            return 4;
    }

    if (hang) {
        Sleep(kLifetimeMs);
        return 0;
    }
    SetTimer(nullptr, 0, kLifetimeMs, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr)
            break;
        DispatchMessageA(&msg);
    }
    return 0;
}
