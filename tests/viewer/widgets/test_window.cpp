/*
 * Gives the widget tests a real window whose procedure offers each message to the menu skin before
 * the default handling, and counts what the skin handled. The counts live in a heap block that
 * hangs on the window's user data, so the procedure and the accessors share them without globals.
 * The constructor attaches the block once the window exists, and the window's last message frees
 * it.
 */
#include "test_window.h"

#include "menu_skin.h"

namespace {

const wchar_t kClassName[] = L"TvdeskWidgetTestWindow";

struct Counters {
    int measured;
    int drawn;
};

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleMenuSkinMessage(window, message, wParam, lParam, &result)) {
        auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Null until the constructor has attached the block, so messages during creation go
        // uncounted. A handled message other than WM_MEASUREITEM counts as drawn.
        if (counters)
            ++(message == WM_MEASUREITEM ? counters->measured : counters->drawn);
        return result;
    }
    if (message == WM_NCDESTROY) {
        delete reinterpret_cast<Counters *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}


}  // namespace

TestWindow::TestWindow(int clientWidth, int clientHeight) : window_(nullptr)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    // Later windows register the same class again; that call fails, and the class already
    // registered serves them.
    RegisterClassW(&wc);
    // A frameless pop-up: Wine does not hand it to a window manager, so
    // destroying it does not wait for one (there is none on the test display).
    window_ = CreateWindowW(kClassName, L"widget test", WS_POPUP | WS_CLIPCHILDREN, 40, 40, clientWidth,
                            clientHeight, nullptr, nullptr, instance, nullptr);
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Counters{0, 0}));
        ShowWindow(window_, SW_SHOW);
        UpdateWindow(window_);
    }
}

TestWindow::~TestWindow()
{
    if (window_)
        DestroyWindow(window_);
    // Clears messages still queued for the thread, so they do not reach the next test.
    PumpMessages();
}

int TestWindow::skinMeasured() const
{
    auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window_, GWLP_USERDATA));
    return counters ? counters->measured : 0;
}

int TestWindow::skinDrawn() const
{
    auto *counters = reinterpret_cast<Counters *>(GetWindowLongPtrW(window_, GWLP_USERDATA));
    return counters ? counters->drawn : 0;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

