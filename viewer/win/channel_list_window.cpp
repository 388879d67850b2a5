#include "channel_list_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "accessible_names.h"
#include "channel_filter.h"
#include "cjk_font.h"
#include "display_scale.h"
#include "element_ids.h"
#include "key_message.h"
#include "list_numbers.h"
#include "main_window.h"
#include "menu_handle.h"
#include "popup_menus.h"
#include "single_instance.h"
#include "wide_text.h"
#include "window_channels.h"
#include "window_keys.h"
#include "window_text.h"

namespace tvdesk {

namespace {

constexpr wchar_t kTitle[] = L"全部频道";
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The 96-dpi design.
constexpr int kClientWidth = 460;
constexpr int kClientHeight = 480;
constexpr int kMargin = 10;
constexpr int kLabelWidth = 72;
constexpr int kFieldHeight = 24;
constexpr int kStatusHeight = 20;
constexpr int kFontPixels = 12;

struct Column {
    const wchar_t *title;
    int width;  // at 96 dpi
};

// Number, name, group, favourite: what each row says, in that order.
constexpr Column kColumns[] = {{L"号", 64}, {L"名称", 200}, {L"分组", 110}, {L"收藏", 56}};
constexpr wchar_t kFavouriteMark[] = L"已收藏";
constexpr wchar_t kFavouritesFull[] = L"收藏已满 14 个，请先取消一个";
static_assert(kButtonChannelCount == 14, "the message names the number of buttons");

struct Control {
    int id;
    const wchar_t *windowClass;
    const wchar_t *text;
    DWORD style;
    DWORD exStyle;
    const wchar_t *name;  // what a screen reader reads; nullptr: the control's text
};

// In tab order; the label stands before the field it names.
constexpr Control kControls[] = {
    {kListSearchLabel, L"STATIC", L"搜索(&S)：", SS_LEFT, 0, nullptr},
    {kListSearch, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, L"搜索频道"},
    {kListRows, WC_LISTVIEWW, L"",
     WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, L"频道"},
    {kListStatus, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0, nullptr},
};

ChannelListWindow &ListOf(MainWindowState &state)
{
    return state.channelList;
}

HWND Rows(const ChannelListWindow &list)
{
    return GetDlgItem(list.window, kListRows);
}

MainWindowState *StateOf(HWND window)
{
    return reinterpret_cast<MainWindowState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int SelectedRow(const ChannelListWindow &list)
{
    return ListView_GetNextItem(Rows(list), -1, LVNI_SELECTED);
}

// The list's channel of the selected row, or kNoListChannel.
std::size_t SelectedChannel(const ChannelListWindow &list)
{
    const int row = SelectedRow(list);
    return row >= 0 && static_cast<std::size_t>(row) < list.rows.size() ? list.rows[static_cast<std::size_t>(row)]
                                                                           : kNoListChannel;
}

void SelectRow(const ChannelListWindow &list, int row)
{
    HWND rows = Rows(list);
    ListView_SetItemState(rows, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row < 0)
        return;
    ListView_SetItemState(rows, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(rows, row, FALSE);
}

void SayFound(const MainWindowState &state, bool searching)
{
    const std::wstring all = std::to_wstring(state.list.channels.size());
    const std::wstring text = searching ? L"找到 " + std::to_wstring(state.channelList.rows.size()) + L" 个，共 " + all +
                                              L" 个频道"
                                        : L"共 " + all + L" 个频道";
    SetDlgItemTextW(state.channelList.window, kListStatus, text.c_str());
}

// Runs the search for the field's text; the row of `keep` stays selected
// when the search finds it, else the first row is.
void SearchKeeping(MainWindowState &state, std::size_t keep)
{
    ChannelListWindow &list = ListOf(state);
    const std::string query = win32::WideToUtf8(win32::ReadWindowText(GetDlgItem(list.window, kListSearch)));
    list.rows = FilterChannels(state.list, query);
    ListView_SetItemCountEx(Rows(list), static_cast<int>(list.rows.size()), 0);
    const auto found = std::lower_bound(list.rows.begin(), list.rows.end(), keep);
    const bool kept = found != list.rows.end() && *found == keep;
    SelectRow(list, list.rows.empty() ? -1 : kept ? static_cast<int>(found - list.rows.begin()) : 0);
    SayFound(state, list.rows.size() != state.list.channels.size());
}

std::wstring RowText(const MainWindowState &state, std::size_t index, int column)
{
    const Channel &channel = state.list.channels[index];
    switch (column) {
    case 0:
        return std::to_wstring(ChannelNumber(state.list, index));
    case 1:
        return win32::Utf8ToWide(channel.name);
    case 2:
        return win32::Utf8ToWide(channel.group);
    default:
        return IsFavourite(state, index) ? kFavouriteMark : L"";
    }
}

// The rows are made as they show (the list holds no copy of them).
void FillRow(const MainWindowState &state, NMLVDISPINFOW &info)
{
    const ChannelListWindow &list = state.channelList;
    LVITEMW &item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0 || item.iItem < 0 ||
        static_cast<std::size_t>(item.iItem) >= list.rows.size())
        return;
    const std::size_t index = list.rows[static_cast<std::size_t>(item.iItem)];
    if (index >= state.list.channels.size())
        return;
    lstrcpynW(item.pszText, RowText(state, index, item.iSubItem).c_str(), item.cchTextMax);
}

void Choose(MainWindowState &state)
{
    const ShownChannel channel = ListChannelAt(state, SelectedChannel(ListOf(state)));
    if (!channel)
        return;
    // The main window takes the focus back before the choice moves it.
    CloseChannelListWindow(state);
    SelectChannelByKey(state, channel);
}

void ToggleRowFavourite(MainWindowState &state)
{
    ChannelListWindow &list = ListOf(state);
    const std::size_t index = SelectedChannel(list);
    if (ToggleFavouriteAt(state, index) || FavouriteOfferFor(state, index) != FavouriteOffer::Full)
        return;
    MessageBeep(MB_ICONWARNING);
    SetDlgItemTextW(list.window, kListStatus, kFavouritesFull);
}

void FocusSearch(MainWindowState &state)
{
    HWND search = GetDlgItem(ListOf(state).window, kListSearch);
    SetFocus(search);
    SendMessageW(search, EM_SETSEL, 0, -1);
}

// The row's menu, at the mouse (a right-click selects the row under it) or,
// from the keyboard (`at` -1), at the selected row.
void OpenRowMenu(MainWindowState &state, LPARAM at)
{
    ChannelListWindow &list = ListOf(state);
    HWND rows = Rows(list);
    POINT point = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        RECT place = {};
        const int row = SelectedRow(list);
        if (row < 0 || !ListView_GetItemRect(rows, row, &place, LVIR_LABEL))
            GetClientRect(rows, &place);
        point = {place.left, place.bottom};
        ClientToScreen(rows, &point);
    } else {
        LVHITTESTINFO hit = {};
        hit.pt = point;
        ScreenToClient(rows, &hit.pt);
        const int row = ListView_HitTest(rows, &hit);
        if (row < 0)
            return;
        SelectRow(list, row);
    }
    const std::size_t index = SelectedChannel(list);
    if (index == kNoListChannel)
        return;
    win32::OwnedMenu menu(BuildRowMenu(FavouriteOfferFor(state, index)));
    if (menu.get())
        TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, list.window,
                       nullptr);
}

void PlaceControls(const ChannelListWindow &list)
{
    RECT client = {};
    GetClientRect(list.window, &client);
    const auto px = [&](int length) { return ScaleForDpi(length, list.dpi); };
    const int margin = px(kMargin);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    const int label = px(kLabelWidth);
    const int field = px(kFieldHeight);
    const int rowsTop = 2 * margin + field;
    const int statusTop = std::max(rowsTop, static_cast<int>(client.bottom) - margin - px(kStatusHeight));
    const struct {
        int id;
        RECT place;  // left, top, width, height
    } places[] = {
        {kListSearchLabel, {margin, margin + px(4), label, field - px(4)}},
        {kListSearch, {margin + label, margin, std::max(0, width - label), field}},
        {kListRows, {margin, rowsTop, width, std::max(0, statusTop - px(4) - rowsTop)}},
        {kListStatus, {margin, statusTop, width, px(kStatusHeight)}},
    };
    for (const auto &control : places)
        MoveWindow(GetDlgItem(list.window, control.id), control.place.left, control.place.top, control.place.right,
                   control.place.bottom, TRUE);
}

// Fonts, columns and places for the display scale `dpi`.
void ScaleTo(ChannelListWindow &list, int dpi)
{
    list.dpi = dpi;
    win32::Font font = CreateCjkFont(ScaleForDpi(kFontPixels, dpi), FW_NORMAL);
    for (const Control &control : kControls)
        SendMessageW(GetDlgItem(list.window, control.id), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    list.font = std::move(font);
    for (std::size_t i = 0; i < sizeof(kColumns) / sizeof(kColumns[0]); ++i)
        ListView_SetColumnWidth(Rows(list), static_cast<int>(i), ScaleForDpi(kColumns[i].width, dpi));
    PlaceControls(list);
}

bool CreateControls(const ChannelListWindow &list)
{
    for (const Control &control : kControls) {
        HWND child = CreateWindowExW(control.exStyle, control.windowClass, control.text, WS_CHILD | WS_VISIBLE | control.style,
                                     0, 0, 0, 0, list.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                     GetModuleHandleW(nullptr), nullptr);
        if (!child)
            return false;
        if (control.name)
            win32::SetAccessibleName(child, control.name);
    }
    HWND rows = Rows(list);
    ListView_SetExtendedListViewStyle(rows, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t i = 0; i < sizeof(kColumns) / sizeof(kColumns[0]); ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t *>(kColumns[i].title);
        column.cx = kColumns[i].width;
        column.iSubItem = static_cast<int>(i);
        if (ListView_InsertColumn(rows, static_cast<int>(i), &column) < 0)
            return false;
    }
    return true;
}

// Over the main window, inside the work area of its monitor.
POINT PlaceOverOwner(HWND owner, int width, int height)
{
    RECT over = {};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetWindowRect(owner, &over) ||
        !GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        return {CW_USEDEFAULT, CW_USEDEFAULT};
    const RECT &work = monitor.rcWork;
    const long left = (over.left + over.right - width) / 2;
    const long top = (over.top + over.bottom - height) / 2;
    return {std::max(work.left, std::min(left, work.right - width)), std::max(work.top, std::min(top, work.bottom - height))};
}

bool OnNotify(MainWindowState &state, const NMHDR &header, LRESULT &result)
{
    if (header.idFrom != kListRows)
        return false;
    switch (header.code) {
    case LVN_GETDISPINFOW:
        FillRow(state, *reinterpret_cast<NMLVDISPINFOW *>(const_cast<NMHDR *>(&header)));
        return true;
    case LVN_ODFINDITEMW:
        // Typing in the rows finds nothing of its own: the search field does.
        result = -1;
        return true;
    case NM_DBLCLK: {
        // Chosen once the rows are done with the click: the choice closes the window.
        const int row = reinterpret_cast<const NMITEMACTIVATE &>(header).iItem;
        if (row >= 0) {
            SelectRow(state.channelList, row);
            PostMessageW(state.channelList.window, WM_COMMAND, kListRowPlay, 0);
        }
        return true;
    }
    default:
        return false;
    }
}

void OnCommand(MainWindowState &state, int id, int code)
{
    if (id == kListSearch && code == EN_CHANGE) {
        SearchKeeping(state, SelectedChannel(ListOf(state)));
        return;
    }
    if (code != 0 && code != 1)
        return;
    switch (id) {
    case IDOK:  // Enter, in the field or the rows
    case kListRowPlay:
        Choose(state);
        break;
    case IDCANCEL:  // Esc
        CloseChannelListWindow(state);
        break;
    case kListRowFavourite:
        ToggleRowFavourite(state);
        break;
    default:
        break;
    }
}

void OnDpiChanged(ChannelListWindow &list, int dpi, const RECT &suggested)
{
    if (dpi <= 0)
        return;
    ScaleTo(list, dpi);
    SetWindowPos(list.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK ChannelListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *created = static_cast<MainWindowState *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        created->channelList.window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    MainWindowState *state = StateOf(window);
    if (!state || state->channelList.window != window)
        return DefWindowProcW(window, message, wParam, lParam);
    ChannelListWindow &list = state->channelList;
    switch (message) {
    case WM_COMMAND:
        OnCommand(*state, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (lParam && OnNotify(*state, *reinterpret_cast<const NMHDR *>(lParam), result))
            return result;
        break;
    }
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) == Rows(list)) {
            OpenRowMenu(*state, lParam);
            return 0;
        }
        break;
    case WM_SIZE:
        PlaceControls(list);
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(list, HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        // High contrast switched: the rows take the system's colours again.
        SendMessageW(Rows(list), WM_SYSCOLORCHANGE, 0, 0);
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_ACTIVATE:
        // As a dialog: the focus comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            list.focus = GetFocus();
        } else {
            SetFocus(list.focus && IsChild(window, list.focus) ? list.focus : GetDlgItem(window, kListSearch));
            return 0;
        }
        break;
    case WM_CLOSE:
        CloseChannelListWindow(*state);
        return 0;
    case WM_DESTROY:
        list.window = nullptr;
        list.rows.clear();
        list.focus = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ToggleRowFavouriteKey(MainWindowState &state, const MSG &)
{
    ToggleRowFavourite(state);
}

void FocusSearchKey(MainWindowState &state, const MSG &)
{
    FocusSearch(state);
}

// From the field, the keys that move the selection move it in the rows.
void MoveInRows(MainWindowState &state, const MSG &message)
{
    SendMessageW(Rows(ListOf(state)), WM_KEYDOWN, message.wParam, message.lParam);
}

struct ListKey {
    KeyChord chord;
    bool fromField;  // only while the search field has the focus
    void (*run)(MainWindowState &, const MSG &);
};

constexpr ListKey kListKeys[] = {
    {{'D', kCtrl}, false, ToggleRowFavouriteKey},
    {{'F', kCtrl}, false, FocusSearchKey},
    {{VK_PRIOR, kNoModifier, kNoModifier, VK_NEXT}, true, MoveInRows},
    {{VK_UP}, true, MoveInRows},
    {{VK_DOWN}, true, MoveInRows},
};

}  // namespace

bool RegisterChannelListWindowClass(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ChannelListProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kChannelListClass;
    return RegisterClassW(&wc) != 0;
}

void OpenChannelListWindow(MainWindowState &state)
{
    ChannelListWindow &list = ListOf(state);
    if (state.list.channels.empty())
        return;
    if (list.window) {
        ComeForward(list.window);
        return;
    }
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // Laid out for the scale the main window is, until the system says otherwise.
    const int dpi = state.dpi;
    RECT frame = {0, 0, ScaleForDpi(kClientWidth, dpi), ScaleForDpi(kClientHeight, dpi)};
    AdjustFrameForDpi(frame, kFrameStyle, 0, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const POINT at = PlaceOverOwner(state.window, width, height);
    // The window is the state's from its first message on.
    if (!CreateWindowExW(0, kChannelListClass, kTitle, kFrameStyle, at.x, at.y, width, height, state.window, nullptr,
                         GetModuleHandleW(nullptr), &state)) {
        list.window = nullptr;
        return;
    }
    if (!CreateControls(list)) {
        CloseChannelListWindow(state);
        return;
    }
    ScaleTo(list, dpi);
    SearchKeeping(state, ListIndexOf(state, state.channel));
    ShowWindow(list.window, SW_SHOW);
    SetFocus(GetDlgItem(list.window, kListSearch));
}

void CloseChannelListWindow(MainWindowState &state)
{
    HWND window = ListOf(state).window;
    if (window)
        DestroyWindow(window);
}

void SearchChannelListAgain(MainWindowState &state)
{
    if (!ListOf(state).window)
        return;
    if (state.list.channels.empty()) {
        CloseChannelListWindow(state);
        return;
    }
    SearchKeeping(state, ListIndexOf(state, state.channel));
    InvalidateRect(Rows(ListOf(state)), nullptr, TRUE);
}

void RedrawChannelListRows(const MainWindowState &state)
{
    if (state.channelList.window)
        InvalidateRect(Rows(state.channelList), nullptr, TRUE);
}

bool RouteChannelListWindowMessage(MainWindowState &state, MSG &message)
{
    HWND window = ListOf(state).window;
    if (!window || !ForWindow(window, message))
        return false;
    if (IsKeyPress(message)) {
        const KeyPress press = KeyPressOf(message);
        const bool inField = message.hwnd == GetDlgItem(window, kListSearch);
        for (const ListKey &key : kListKeys)
            if (ChordMatches(key.chord, press) && (inField || !key.fromField)) {
                key.run(state, message);
                return true;
            }
    }
    return IsDialogMessageW(window, &message) != FALSE;
}

}  // namespace tvdesk
