/*
 * Drives the player DLL from a test through its exported functions and a real window. Start must
 * succeed before anything is played; from then on the player's posted states reach WindowProc,
 * which appends them to events_. Nothing arrives there unless messages are pumped, so WaitUntil
 * and WaitForState drain the queue between their checks. LitShare judges the picture by its
 * pixels, and MeasureProcess gives figures to compare before and after a run.
 */
#include "player_driver.h"

#include <psapi.h>
#include <tlhelp32.h>

#include "gdi_objects.h"
#include "screenshot.h"
#include "wine_paths.h"

namespace {

constexpr wchar_t kClassName[] = L"TvPlayerTestHost";

// The target's own type decides the cast, so each export gets the signature of the member it is
// stored in; nothing checks that the DLL agrees. A missing export gives null and false.
template <typename Function>
bool Find(HMODULE library, const char *name, Function &function)
{
    // Going through void* avoids the compiler's warning about casting between unlike function
    // types.
    function = reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
    return function != nullptr;
}

}  // namespace

// WM_NCCREATE brings the pointer given to CreateWindowExW, which is kept in the window's user data
// for later messages. Some messages come before it, so the driver may still be null and is
// checked. WM_NCCREATE itself must go on to DefWindowProcW, whose result lets the creation
// proceed.
LRESULT CALLBACK PlayerDriver::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *driver = reinterpret_cast<PlayerDriver *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kMessage && driver) {
        // The message carries the play's number in wParam and its state in lParam.
        driver->events_.push_back({static_cast<std::uint32_t>(wParam), static_cast<int>(lParam)});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string PlayerDriver::Start()
{
    // Each byte becomes one wide character, which holds for an ASCII path.
    const std::wstring path = [] {
        const std::string wine = WinePath(TVPLAYER_DLL);
        return std::wstring(wine.begin(), wine.end());
    }();
    // FFmpeg's DLLs lie beside tvplayer.dll, as they lie beside tvdesk.exe.
    library_.Reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library_)
        return "cannot load tvplayer.dll (error " + std::to_string(GetLastError()) + ")";
    HMODULE library = library_.get();
    if (!Find(library, TVPLAYER_CREATE, create_) || !Find(library, TVPLAYER_DESTROY, destroy_) ||
        !Find(library, TVPLAYER_WINDOW, playerWindow_) || !Find(library, TVPLAYER_PLAY, play_) ||
        !Find(library, TVPLAYER_STOP, stop_) || !Find(library, TVPLAYER_SET_VOLUME, setVolume_) ||
        !Find(library, TVPLAYER_STATUS, status_))
        return "an export is missing";

    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    // The class stays registered after the window is gone, so a second driver in the same process
    // finds it there, and that counts as success.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return "cannot register the host window's class";
    // Grown by the borders and title bar, so that the client area, not the whole window, is
    // 640x360.
    RECT frame = {0, 0, kWidth, kHeight};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    // The last argument is what WindowProc receives in WM_NCCREATE; without it no state would be
    // recorded.
    window_ = CreateWindowExW(WS_EX_TOPMOST, kClassName, L"tvplayer test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!window_)
        return "cannot create the host window";
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    // Another version of the interface is refused.
    if (create_(TVPLAYER_API_VERSION + 1, window_, window_, kMessage))
        return "a player was made for another interface version";
    player_ = create_(TVPLAYER_API_VERSION, window_, window_, kMessage);
    if (!player_)
        return "tvplayer_create failed";
    MoveWindow(playerWindow_(player_), 0, 0, kWidth, kHeight, TRUE);
    return std::string();
}

// The player goes before the host window it was created with. Both pointers are cleared, so the
// destructor may run this again after an explicit call, or after a Start that failed halfway.
// library_ is released after the destructor's body, so destroy_ can still be called here.
void PlayerDriver::End()
{
    if (player_)
        destroy_(player_);
    player_ = nullptr;
    if (window_)
        DestroyWindow(window_);
    window_ = nullptr;
}

PlayerDriver::~PlayerDriver() { End(); }

std::uint32_t PlayerDriver::Play(const std::wstring &address, std::uint32_t connectTimeoutMs,
                                 std::uint32_t stallTimeoutMs)
{
    TvPlayerOpen open = {};
    open.size = sizeof open;
    open.address = address.c_str();
    open.userAgent = "tvdesk-test/1.0";
    open.referrer = "http://referrer.example/";
    open.connectTimeoutMs = connectTimeoutMs;
    open.stallTimeoutMs = stallTimeoutMs;
    return play_(player_, &open);
}

TvPlayerStatus PlayerDriver::Status()
{
    TvPlayerStatus status = {};
    status.size = sizeof status;
    status_(player_, &status);
    return status;
}

// The null window takes in every window of the calling thread, the player's included if it lives
// there. PeekMessageW sees only the caller's own queue, so this must run on the thread that called
// Start.
void PlayerDriver::Drain()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The condition is tested after each drain and before the clock, so it is checked at least once
// even with a guard of 0, and messages that came in during the last sleep still count.
bool PlayerDriver::WaitUntil(const std::function<bool()> &done, DWORD guardMs)
{
    const ULONGLONG end = GetTickCount64() + guardMs;
    for (;;) {
        Drain();
        if (done())
            return true;
        if (GetTickCount64() >= end)
            return false;
        // Woken by the next message; the status is looked at again at least
        // this often, since counters move without a message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

bool PlayerDriver::WaitForState(std::uint32_t play, int state, TvPlayerStatus &status, DWORD guardMs)
{
    // Starts at the first event ever recorded, so a state posted before this call ends the wait at
    // once. It is an index because draining appends to events_, which may move the elements, and
    // it keeps its place between checks.
    std::size_t seen = 0;
    bool reached = false;
    const bool ended = WaitUntil(
        [&] {
            for (; seen < events_.size(); ++seen) {
                if (events_[seen].play != play)
                    continue;
                // Whichever comes first decides: a failure ends the wait early with false, unless
                // failure is the state awaited.
                if (events_[seen].state == state || events_[seen].state == TVPLAYER_FAILED) {
                    reached = events_[seen].state == state;
                    return true;
                }
            }
            return false;
        },
        guardMs);
    status = Status();
    return ended && reached;
}

// Returns -1 when the window cannot be read, so a failed capture is not mistaken for a black
// picture.
double PlayerDriver::LitShare(RECT area)
{
    HWND picture = PlayerWindow();
    if (IsRectEmpty(&area))
        GetClientRect(picture, &area);
    win32::WindowDc dc(picture);
    std::vector<BYTE> pixels;
    if (!dc || !CapturePixels(dc.get(), area, pixels).empty())
        return -1;
    const BITMAPINFOHEADER format = CaptureFormat(area);
    // Rows are padded to a multiple of four bytes, so the step is taken from the image size: 3
    // pixels need 9 bytes but fill 12.
    const DWORD rowBytes = format.biSizeImage / static_cast<DWORD>(format.biHeight);
    std::size_t lit = 0;
    for (LONG y = 0; y < format.biHeight; ++y) {
        const BYTE *row = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
        for (LONG x = 0; x < format.biWidth; ++x) {
            const BYTE *pixel = row + x * 3;
            // One channel above 40 is enough; near-black pixels do not count as lit.
            if (pixel[0] > 40 || pixel[1] > 40 || pixel[2] > 40)
                ++lit;
        }
    }
    return static_cast<double>(lit) / (static_cast<double>(format.biWidth) * format.biHeight);
}

ProcessUse MeasureProcess()
{
    ProcessUse use = {};
    // Read before the snapshot is opened, so that handle is not in the count.
    GetProcessHandleCount(GetCurrentProcess(), &use.handles);
    win32::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    if (snapshot && Thread32First(snapshot.get(), &entry)) {
        do {
            // The snapshot lists the threads of the whole system, whatever process it is asked
            // for, so others are filtered out by their owner.
            if (entry.th32OwnerProcessID == GetCurrentProcessId())
                ++use.threads;
        } while (Thread32Next(snapshot.get(), &entry));
    }
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    // The size tells the call that this is the extended structure, the one with PrivateUsage.
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&memory), sizeof memory))
        use.privateBytes = memory.PrivateUsage;
    return use;
}
