#include "list_dialog.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "list_source.h"
#include "resource_ids.h"
#include "viewer_settings.h"
#include "wide_text.h"
#include "window_text.h"

namespace tvdesk {

namespace {

constexpr wchar_t kListFilter[] = L"频道列表 (*.m3u;*.m3u8;*.txt)\0*.m3u;*.m3u8;*.txt\0所有文件 (*.*)\0*.*\0";

// Seconds since 1970 UTC as the user's local date and time.
std::wstring LocalTime(std::int64_t seconds)
{
    // FILETIME counts 100 ns from 1601; 1970 lies 11644473600 s later.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(seconds) + 11644473600ULL) * 10000000ULL;
    const FILETIME utc = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME universal = {};
    SYSTEMTIME local = {};
    if (!FileTimeToSystemTime(&utc, &universal) || !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return L"?";
    wchar_t text[32] = {};
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u", local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute);
    return text;
}

void ShowStatusIn(HWND dialog, const MainWindowState &state)
{
    const ListStatus &status = state.listStatus;
    const bool builtIn = state.list.channels.empty();
    std::wstring count = L"频道数：" + std::to_wstring(builtIn ? 0 : state.list.channels.size());
    if (builtIn)
        count += L"（用内置的频道）";
    else if (status.keptCopy)
        count += L"（保存的副本）";
    if (state.listDownload)
        count += L"，正在下载…";
    const std::wstring refreshed =
        L"上次刷新：" + (status.refreshedAt ? LocalTime(status.refreshedAt) : std::wstring(L"无"));
    const std::wstring error =
        L"上次错误：" + (status.lastError.empty() ? std::wstring(L"无") : win32::Utf8ToWide(status.lastError));
    SetDlgItemTextW(dialog, IDC_LIST_COUNT, count.c_str());
    SetDlgItemTextW(dialog, IDC_LIST_REFRESHED, refreshed.c_str());
    SetDlgItemTextW(dialog, IDC_LIST_ERROR, error.c_str());
    EnableWindow(GetDlgItem(dialog, IDC_LIST_REFRESH), !status.source.empty());
}

void Browse(HWND dialog)
{
    std::vector<wchar_t> file(kMostSettingChars + 1, L'\0');
    OPENFILENAMEW open = {};
    open.lStructSize = sizeof open;
    open.hwndOwner = dialog;
    open.lpstrFilter = kListFilter;
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (GetOpenFileNameW(&open))
        SetDlgItemTextW(dialog, IDC_LIST_SOURCE, file.data());
}

// The field's text without the blanks around it.
std::wstring FieldSource(HWND dialog)
{
    std::wstring text = win32::ReadWindowText(GetDlgItem(dialog, IDC_LIST_SOURCE));
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") + 1 - first);
}

INT_PTR CALLBACK ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *state = reinterpret_cast<MainWindowState *>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<MainWindowState *>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        state->listDialog = dialog;
        SendDlgItemMessageW(dialog, IDC_LIST_SOURCE, EM_LIMITTEXT, kMostSettingChars, 0);
        SetDlgItemTextW(dialog, IDC_LIST_SOURCE, state->listStatus.source.c_str());
        ShowStatusIn(dialog, *state);
        return TRUE;
    case WM_COMMAND:
        if (!state)
            return FALSE;
        switch (LOWORD(wParam)) {
        case IDC_LIST_BROWSE:
            Browse(dialog);
            return TRUE;
        case IDC_LIST_REFRESH:
            RefreshList(*state);
            return TRUE;
        case IDOK: {
            const std::wstring source = FieldSource(dialog);
            EndDialog(dialog, IDOK);
            TakeListFromUser(*state, source);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        if (state)
            state->listDialog = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

void OpenListDialog(MainWindowState &state)
{
    if (state.listDialog) {
        SetForegroundWindow(state.listDialog);
        return;
    }
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(state.window, GWLP_HINSTANCE));
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_CHANNEL_LIST), state.window, ListDialogProc,
                    reinterpret_cast<LPARAM>(&state));
}

void ShowListStatus(const MainWindowState &state)
{
    if (state.listDialog)
        ShowStatusIn(state.listDialog, state);
}

}  // namespace tvdesk
