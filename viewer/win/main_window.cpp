#include "main_window.h"

#include <commctrl.h>

#include "channel_mark.h"
#include "channel_name_window.h"
#include "clock_tick.h"
#include "element_ids.h"
#include "element_stacking.h"
#include "focus_keeping.h"
#include "layout.h"
#include "layout_elements.h"
#include "lunar_month_view.h"
#include "menu_skin.h"
#include "popup_menus.h"
#include "resource_ids.h"
#include "shutdown_row.h"
#include "shutdown_warning.h"
#include "single_instance.h"
#include "system_menu_items.h"
#include "view_messages.h"
#include "window_commands.h"
#include "window_keys.h"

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

Bitmap LoadPicture(int id)
{
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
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

    state.background = LoadPicture(TVDESK_BACKGROUND_PICTURE);
    state.cover = LoadPicture(TVDESK_COVER_PICTURE);
    if (state.background.get())
        state.backgroundBrush = Brush(CreatePatternBrush(state.background.get()));
    if (state.cover.get())
        state.coverBrush = Brush(CreatePatternBrush(state.cover.get()));
    state.regionalMenu = OwnedMenu(BuildRegionalMenu());
    state.extraMenu = OwnedMenu(BuildExtraMenu());
    CreateLayoutElements(state);
    PrepareShutdownFields(state.window);
    state.invalidFieldBrush = Brush(CreateSolidBrush(kInvalidFieldBackground));
    UpdateKeyboardReach(state);
    AddSystemMenuItems(state.window);

    ShowWindow(state.window, SW_SHOW);
    StartShutdownRow(state);
    SetTimer(state.window, kTimer1, 1000, nullptr);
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
    if (element.textColour != kNoColour)
        SetTextColor(dc, element.textColour);
    if (element.background != kNoColour) {
        SetBkColor(dc, element.background);
        return reinterpret_cast<LRESULT>(state.labelBrushes[index].get());
    }
    SetBkMode(dc, TRANSPARENT);
    // A label stacked above the cover shows the cover while it is there.
    const bool overCover = index < LayoutIndex(kCover) && IsWindowVisible(GetDlgItem(state.window, kCover));
    const Brush &under = overCover ? state.coverBrush : state.backgroundBrush;
    if (!under.get())
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    SetBrushOrgEx(dc, -element.x, -element.y, nullptr);
    return reinterpret_cast<LRESULT>(under.get());
}

LRESULT OnEditColour(MainWindowState &state, HDC dc, HWND edit)
{
    if (!state.invalidFieldBrush.get() || !ShutdownFieldInvalid(edit))
        return 0;
    SetTextColor(dc, kInvalidFieldText);
    SetBkColor(dc, kInvalidFieldBackground);
    return reinterpret_cast<LRESULT>(state.invalidFieldBrush.get());
}

bool OnEraseBackground(MainWindowState &state, HDC dc)
{
    if (!state.background.get())
        return false;
    MemoryDc source(dc);
    if (!source)
        return false;
    Selection picture(source.get(), state.background.get());
    BitBlt(dc, 0, 0, kClientWidth, kClientHeight, source.get(), 0, 0, SRCCOPY);
    return true;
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
    LRESULT viewResult = 0;
    if (HandleViewMessage(*state, message, wParam, lParam, &viewResult))
        return viewResult;

    switch (message) {
    case WM_CREATE:
        OnCreated(*state);
        return 0;
    case WM_COMMAND:
        // Buttons, the label's click and menu entries all notify with code 0.
        if (HIWORD(wParam) == 0 && RunWindowCommand(*state, LOWORD(wParam)))
            return 0;
        // The mark of a shutdown field follows its text as it is typed.
        if (HIWORD(wParam) == EN_CHANGE)
            InvalidateRect(reinterpret_cast<HWND>(lParam), nullptr, TRUE);
        break;
    case WM_TIMER:
        if (wParam == kTimer1) {
            RunClockTick(*state);
            return 0;
        }
        if (wParam == kChannelNumberTimer) {
            OnChannelNumberTimer(*state);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // As a dialog: the focus is remembered here and handed back when
        // the activation gives it to the window (WM_SETFOCUS).
        if (LOWORD(wParam) == WA_INACTIVE)
            SaveFocus(*state);
        FollowActivation(*state, LOWORD(wParam) != WA_INACTIVE);
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            SaveFocus(*state);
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
    case WM_MEASUREITEM:
    case WM_DRAWITEM: {
        LRESULT result = 0;
        if (HandleMenuSkinMessage(window, message, wParam, lParam, &result))
            return result;
        break;
    }
    case WM_DESTROY:
        KillTimer(window, kTimer1);
        KillTimer(window, kChannelNumberTimer);
        // The warning counts down for this window only.
        DropShutdownWarning(*state);
        StopPointerWait(*state);
        DestroyBrowserBox(state->browser);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainWindowClasses(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassW(&wc) && RegisterBrowserBoxClass(instance) && RegisterLunarMonthView(instance) &&
           RegisterChannelNameClass(instance) && RegisterShutdownWarningClass(instance);
}

std::uint64_t MillisecondsNow(const MainWindowState &state)
{
    return state.millisecondClock ? state.millisecondClock->Milliseconds() : GetTickCount64();
}

HWND CreateMainWindow(HINSTANCE instance, MainWindowState &state)
{
    if (!state.clock || !state.power)
        return nullptr;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, 0);
    return CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, kFrameStyle, kWindowLeft, kWindowTop,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, &state);
}

}  // namespace tvdesk
