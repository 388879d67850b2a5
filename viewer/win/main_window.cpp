#include "main_window.h"

#include <commctrl.h>

#include "channel_mark.h"
#include "channel_name_window.h"
#include "clock_tick.h"
#include "contrast_mode.h"
#include "control_names.h"
#include "display_scale.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "focus_keeping.h"
#include "layout.h"
#include "layout_elements.h"
#include "list_source.h"
#include "lunar_month_view.h"
#include "menu_skin.h"
#include "page_reload.h"
#include "player_area.h"
#include "popup_menus.h"
#include "resource_ids.h"
#include "shutdown_row.h"
#include "shutdown_warning.h"
#include "single_instance.h"
#include "system_menu_items.h"
#include "window_channels.h"
#include "window_messages.h"
#include "window_pictures.h"

namespace tvdesk {

namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// A shutdown field whose text makes no moment.
constexpr COLORREF kInvalidFieldBackground = RGB(0xFF, 0xC0, 0xC0);
constexpr COLORREF kInvalidFieldText = RGB(0xA0, 0x00, 0x00);

MainWindowState *StateOf(HWND window)
{
    return reinterpret_cast<MainWindowState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::size_t LayoutIndex(int id)
{
    for (std::size_t i = 0; i < kLayoutCount; ++i)
        if (kLayout[i].id == id)
            return i;
    return kLayoutCount;
}

// The created event: themed controls, the elements, then the start-up steps.
void OnCreated(MainWindowState &state)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);

    LoadWindowPictures(state);
    state.regionalMenu = win32::OwnedMenu(BuildRegionalMenu());
    state.extraMenu = win32::OwnedMenu(BuildExtraMenu());
    CreateLayoutElements(state);
    PrepareShutdownFields(state.window);
    NameWindowControls(state);
    state.invalidFieldBrush = win32::Brush(CreateSolidBrush(kInvalidFieldBackground));
    UpdateKeyboardReach(state);
    AddSystemMenuItems(state.window);
    FollowContrastSetting(state);

    ShowWindow(state.window, SW_SHOW);
    StartShutdownRow(state);
    SetTimer(state.window, kClockTimer, 1000, nullptr);
}

// Labels paint their own background: a solid colour, or the picture that
// lies under them, so that text changes never leave old strokes behind.
LRESULT OnLabelColour(MainWindowState &state, HDC dc, HWND label)
{
    const std::size_t index = LayoutIndex(GetDlgCtrlID(label));
    if (index == kLayoutCount)
        return 0;
    const LayoutElement &element = kLayout[index];
    if (element.kind != ElementKind::Label && element.kind != ElementKind::TransparentLabel)
        return 0;
    if (state.highContrast)
        return SystemLabelColours(dc);
    if (element.textColour != kNoColour)
        SetTextColor(dc, element.textColour);
    if (element.background != kNoColour) {
        SetBkColor(dc, element.background);
        return reinterpret_cast<LRESULT>(state.labelBrushes[index].get());
    }
    SetBkMode(dc, TRANSPARENT);
    // A label stacked above the cover shows the cover while it is there.
    const bool overCover = index < LayoutIndex(kCover) && IsWindowVisible(GetDlgItem(state.window, kCover));
    const win32::Brush &under = overCover ? state.coverBrush : state.backgroundBrush;
    if (!under.get())
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    const RECT place = ElementPlace(element, state.dpi);
    SetBrushOrgEx(dc, -place.left, -place.top, nullptr);
    return reinterpret_cast<LRESULT>(under.get());
}

LRESULT OnEditColour(MainWindowState &state, HDC dc, HWND edit)
{
    if (!state.invalidFieldBrush.get() || !ShutdownFieldInvalid(edit))
        return 0;
    // High contrast marks the field in the highlight colours.
    if (state.highContrast) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    SetTextColor(dc, kInvalidFieldText);
    SetBkColor(dc, kInvalidFieldBackground);
    return reinterpret_cast<LRESULT>(state.invalidFieldBrush.get());
}

bool OnEraseBackground(MainWindowState &state, HDC dc)
{
    if (state.highContrast) {
        PaintSystemBackground(state.window, dc);
        return true;
    }
    if (!state.background.get())
        return false;
    win32::MemoryDc source(dc);
    if (!source)
        return false;
    win32::Selection picture(source.get(), state.background.get());
    const SIZE client = ClientSize(state.dpi);
    BitBlt(dc, 0, 0, client.cx, client.cy, source.get(), 0, 0, SRCCOPY);
    return true;
}

// The window moved to a monitor of another scale (or the scale changed):
// everything is laid out again, in the place the system suggests; in full
// screen the window keeps the monitor and the place to go back to keeps its
// corner with the frame of the new scale.
void OnDpiChanged(MainWindowState &state, int dpi, const RECT &suggested)
{
    if (dpi <= 0)
        return;
    ScaleLayout(state, dpi);
    if (state.fullScreen.on) {
        const SIZE client = ClientSize(dpi);
        RECT frame = {0, 0, client.cx, client.cy};
        AdjustFrameForDpi(frame, static_cast<DWORD>(state.fullScreen.style), 0, dpi);
        RECT &back = state.fullScreen.windowRect;
        back.right = back.left + (frame.right - frame.left);
        back.bottom = back.top + (frame.bottom - frame.top);
        RefitFullScreen(state);
        return;
    }
    SetWindowPos(state.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The program's icon at a size the system asks for; the stock one where the
// module carries none (tests that host the window themselves).
HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(TVDESK_ICON), IMAGE_ICON, GetSystemMetrics(widthMetric),
                             GetSystemMetrics(heightMetric), LR_SHARED);
    return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

bool OnSetCursor(HWND child)
{
    const LayoutElement *element = FindElement(GetDlgCtrlID(child));
    if (!element || !element->handCursor)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *state = static_cast<MainWindowState *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        state->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    MainWindowState *state = StateOf(window);
    if (!state)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == BringForwardMessage()) {
        ComeForward(window);
        return 1;
    }
    switch (message) {
    case WM_CREATE:
        OnCreated(*state);
        return 0;
    case WM_CONTEXTMENU:
        if (ToggleFavourite(*state, reinterpret_cast<HWND>(wParam)))
            return 0;
        break;
    case WM_COPYDATA:
        return lParam && OnListHanded(*state, *reinterpret_cast<const COPYDATASTRUCT *>(lParam)) ? TRUE : FALSE;
    case WM_COMMAND:
        if (OnWindowCommand(*state, wParam, lParam))
            return 0;
        break;
    case WM_TIMER:
        if (OnWindowTimer(*state, wParam))
            return 0;
        break;
    case WM_ACTIVATE:
        // As a dialog: the focus is remembered here and handed back when
        // the activation gives it to the window (WM_SETFOCUS).
        if (LOWORD(wParam) == WA_INACTIVE)
            SaveFocus(*state);
        FollowActivation(*state, LOWORD(wParam) != WA_INACTIVE);
        break;
    case WM_SYSCOMMAND:
        if (OnWindowSysCommand(*state, wParam))
            return 0;
        break;
    case WM_SIZE:
        // A retry that fell due while minimized waits for the restore.
        if (wParam != SIZE_MINIMIZED)
            ResumePageRetry(*state);
        break;
    case WM_MOVE:
        PlacePictureLine(*state);
        break;
    case kPlayerNotifyMessage:
        OnPlayerNotify(*state, wParam);
        return 0;
    case WM_DISPLAYCHANGE:
        RefitFullScreen(*state);
        break;
    case WM_SETFOCUS:
        RestoreFocus(*state, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnChannelButtonDraw(*state, *reinterpret_cast<const NMHDR *>(lParam), result))
            return result;
        break;
    }
    case WM_CTLCOLORSTATIC:
        if (LRESULT brush = OnLabelColour(*state, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return brush;
        break;
    case WM_CTLCOLOREDIT:
        if (LRESULT brush = OnEditColour(*state, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return brush;
        break;
    case WM_ERASEBKGND:
        if (OnEraseBackground(*state, reinterpret_cast<HDC>(wParam)))
            return 1;
        break;
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        FollowContrastSetting(*state);
        break;
    case WM_DPICHANGED:
        OnDpiChanged(*state, HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM: {
        LRESULT result = 0;
        if (HandleMenuSkinMessage(window, message, wParam, lParam, &result))
            return result;
        break;
    }
    case kListDownloadedMessage:
        OnListDownloaded(*state, static_cast<unsigned>(wParam));
        return 0;
    case WM_DESTROY:
        OnWindowDestroyed(*state);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainWindowClasses(HINSTANCE instance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hIcon = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    wc.hIconSm = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExW(&wc) && RegisterBrowserBoxClass(instance) && RegisterLunarMonthView(instance) &&
           RegisterChannelNameClass(instance) && RegisterShutdownWarningClass(instance) &&
           RegisterChannelListWindowClass(instance);
}

std::uint64_t MillisecondsNow(const MainWindowState &state)
{
    return state.millisecondClock ? state.millisecondClock->Milliseconds() : GetTickCount64();
}

void ScaleLayout(MainWindowState &state, int dpi)
{
    state.dpi = dpi;
    // The cover shows the old picture until it has the new one.
    win32::Bitmap oldCover(state.cover.Detach());
    LoadWindowPictures(state);
    SetElementFonts(state);
    PlaceLayoutElements(state);
    ScaleBrowserBox(state.browser, dpi);
    FitPlayerArea(state);
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND CreateMainWindow(HINSTANCE instance, MainWindowState &state)
{
    if (!state.clock || !state.power)
        return nullptr;
    // The scale of the monitor where the layout places the window.
    state.dpi = PointDpi(POINT{kWindowLeft, kWindowTop});
    const POINT place = WindowPlace(state.dpi);
    const SIZE client = ClientSize(state.dpi);
    RECT frame = {0, 0, client.cx, client.cy};
    AdjustFrameForDpi(frame, kFrameStyle, 0, state.dpi);
    return CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, kFrameStyle, place.x, place.y, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, instance, &state);
}

}  // namespace tvdesk
