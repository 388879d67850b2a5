#include "window_topmost.h"

#include <vector>

namespace tvdesk {

namespace {

constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

struct OwnedSearch {
    HWND owner;
    std::vector<HWND> owned;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<OwnedSearch *>(parameter);
    if (GetWindow(window, GW_OWNER) == search->owner)
        search->owned.push_back(window);
    return TRUE;
}

}  // namespace

void SetWindowTopmost(HWND window, bool topmost)
{
    if (!topmost) {
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kOrderOnly);
        return;
    }
    OwnedSearch search = {window, {}};
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), CollectOwned, reinterpret_cast<LPARAM>(&search));
    // Released from their owner for the move, given back after it.
    for (HWND owned : search.owned)
        SetWindowLongPtrW(owned, GWLP_HWNDPARENT, 0);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kOrderOnly);
    for (HWND owned : search.owned) {
        SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window));
        SetWindowPos(owned, HWND_TOPMOST, 0, 0, 0, 0, kOrderOnly);
    }
}

}  // namespace tvdesk
