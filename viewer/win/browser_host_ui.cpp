// The site's answers to the engine's questions about its own interface:
// no menu, no dialog, no message box, no key that opens a window or walks
// the page history, and the page drawn at the display's scale.
#include <exdisp.h>

#include "browser_box.h"
#include "browser_site.h"
#include "key_message.h"
#include "page_field.h"
#include "page_keys.h"

namespace tvdesk {

namespace {

// CGID_DocHostCommandHandler: the group in which the engine asks its host
// before it shows one of its own dialogs (mingw-w64's uuid library lacks it).
constexpr GUID kDocHostCommands = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

// Scale with the display, no sunken border round the page, the system's
// themed controls in it, and no protocol that is not known to be safe.
constexpr DWORD kHostFlags =
    DOCHOSTUIFLAG_DPI_AWARE | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_DISABLE_UNTRUSTEDPROTOCOL;

// The engine's dialogs that a page can bring up, all answered as shown.
constexpr DWORD kDialogCommands[] = {
    OLECMDID_SHOWSCRIPTERROR, OLECMDID_SHOWMESSAGE, OLECMDID_SHOWFIND,
    OLECMDID_SHOWPAGESETUP,   OLECMDID_SHOWPRINT,   OLECMDID_PRINTPREVIEW,
};

bool IsDialogCommand(DWORD command)
{
    for (DWORD dialog : kDialogCommands)
        if (dialog == command)
            return true;
    return false;
}

}  // namespace

STDMETHODIMP BrowserSite::ShowContextMenu(DWORD, POINT *, IUnknown *, IDispatch *)
{
    return S_OK;
}

STDMETHODIMP BrowserSite::GetHostInfo(DOCHOSTUIINFO *info)
{
    if (!info)
        return E_POINTER;
    if (info->cbSize < sizeof(DOCHOSTUIINFO))
        return E_INVALIDARG;
    info->dwFlags = kHostFlags;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    info->pchHostCss = nullptr;
    info->pchHostNS = nullptr;
    return S_OK;
}

// The host shows its own interface (it has none to show): the engine adds
// no menus or toolbars of its own.
STDMETHODIMP BrowserSite::ShowUI(DWORD, IOleInPlaceActiveObject *, IOleCommandTarget *, IOleInPlaceFrame *,
                                 IOleInPlaceUIWindow *)
{
    return S_OK;
}

STDMETHODIMP BrowserSite::TranslateAccelerator(LPMSG message, const GUID *, DWORD)
{
    if (!message)
        return E_POINTER;
    switch (ClassifyPageKey(*message)) {
    case PageKey::Page:
        return S_FALSE;
    case PageKey::Recall:
        if (PageFieldHasFocus(browser_))
            return S_FALSE;
        // A held key recalls once; repeats would swap back and forth.
        if (!KeyPressOf(*message).repeat)
            NotifyParent(kBrowserRecallKey);
        return S_OK;
    case PageKey::Field:
        return PageFieldHasFocus(browser_) ? S_FALSE : S_OK;
    case PageKey::Reload:
        if (!KeyPressOf(*message).repeat)
            NotifyParent(kBrowserReloadKey);
        return S_OK;
    case PageKey::Swallow:
    case PageKey::Window:
        break;
    }
    return S_OK;
}

STDMETHODIMP BrowserSite::GetOptionKeyPath(LPOLESTR *key, DWORD)
{
    if (key)
        *key = nullptr;
    return S_FALSE;
}

STDMETHODIMP BrowserSite::GetDropTarget(IDropTarget *, IDropTarget **target)
{
    if (target)
        *target = nullptr;
    return E_NOTIMPL;
}

// The page's window.external: pages get nothing of the host.
STDMETHODIMP BrowserSite::GetExternal(IDispatch **external)
{
    if (!external)
        return E_POINTER;
    *external = nullptr;
    return S_FALSE;
}

STDMETHODIMP BrowserSite::TranslateUrl(DWORD, LPWSTR, LPWSTR *translated)
{
    if (translated)
        *translated = nullptr;
    return S_FALSE;
}

STDMETHODIMP BrowserSite::FilterDataObject(IDataObject *, IDataObject **filtered)
{
    if (filtered)
        *filtered = nullptr;
    return S_FALSE;
}

// alert, confirm and the engine's own message boxes: shown by us, as
// nothing; a question is answered as cancelled.
STDMETHODIMP BrowserSite::ShowMessage(HWND, LPOLESTR, LPOLESTR, DWORD, LPOLESTR, DWORD, LRESULT *result)
{
    if (result)
        *result = IDCANCEL;
    return S_OK;
}

STDMETHODIMP BrowserSite::QueryStatus(const GUID *group, ULONG count, OLECMD *commands, OLECMDTEXT *)
{
    if (!group || *group != kDocHostCommands)
        return OLECMDERR_E_UNKNOWNGROUP;
    if (!commands)
        return E_POINTER;
    for (ULONG i = 0; i < count; ++i)
        commands[i].cmdf = IsDialogCommand(commands[i].cmdID) ? OLECMDF_SUPPORTED | OLECMDF_ENABLED : 0;
    return S_OK;
}

STDMETHODIMP BrowserSite::Exec(const GUID *group, DWORD command, DWORD, VARIANT *, VARIANT *out)
{
    if (!group || *group != kDocHostCommands)
        return OLECMDERR_E_UNKNOWNGROUP;
    if (!IsDialogCommand(command))
        return OLECMDERR_E_NOTSUPPORTED;
    // A script error: the page's scripts keep running, and nothing is shown.
    if (command == OLECMDID_SHOWSCRIPTERROR && out) {
        VariantClear(out);
        out->vt = VT_BOOL;
        out->boolVal = VARIANT_TRUE;
    }
    return S_OK;
}

}  // namespace tvdesk
