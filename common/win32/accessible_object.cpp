#include "accessible_object.h"

#include "accessibility_library.h"

namespace win32 {

HRESULT STDMETHODCALLTYPE AccessibleObject::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE AccessibleObject::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG STDMETHODCALLTYPE AccessibleObject::Release()
{
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetTypeInfoCount(UINT *count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo **info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                                   EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accParent(IDispatch **parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    return window_ ? WindowParent(window_, parent) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accChildCount(long *count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return window_ ? S_OK : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accChild(VARIANT, IDispatch **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return window_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
}

namespace {

HRESULT NoText(HWND window, BSTR *text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    return window ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT NoVariant(HWND window, VARIANT *value)
{
    if (!value)
        return E_POINTER;
    VariantInit(value);
    return window ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

}  // namespace

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accName(VARIANT, BSTR *name)
{
    return NoText(window_, name);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accValue(VARIANT, BSTR *value)
{
    return NoText(window_, value);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accDescription(VARIANT, BSTR *description)
{
    return NoText(window_, description);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accRole(VARIANT, VARIANT *role)
{
    return NoVariant(window_, role);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accState(VARIANT, VARIANT *state)
{
    return NoVariant(window_, state);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accHelp(VARIANT, BSTR *help)
{
    return NoText(window_, help);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accHelpTopic(BSTR *file, VARIANT, long *topic)
{
    if (topic)
        *topic = 0;
    return NoText(window_, file);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR *shortcut)
{
    return NoText(window_, shortcut);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accFocus(VARIANT *child)
{
    return NoVariant(window_, child);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accSelection(VARIANT *children)
{
    return NoVariant(window_, children);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accDefaultAction(VARIANT, BSTR *action)
{
    return NoText(window_, action);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accSelect(long, VARIANT)
{
    return window_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accLocation(long *left, long *top, long *width, long *height,
                                                        VARIANT)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    return window_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accNavigate(long, VARIANT, VARIANT *end)
{
    return NoVariant(window_, end);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accHitTest(long, long, VARIANT *child)
{
    return NoVariant(window_, child);
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accDoDefaultAction(VARIANT)
{
    return window_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::put_accName(VARIANT, BSTR)
{
    return window_ ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::put_accValue(VARIANT, BSTR)
{
    return window_ ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

long ChildIdOf(const VARIANT &child)
{
    return child.vt == VT_I4 ? child.lVal : -1;
}

HRESULT CopyToBstr(const std::wstring &text, BSTR *out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT WindowParent(HWND window, IDispatch **parent)
{
    const AccessibilityFunctions *functions = Accessibility();
    if (!functions)
        return E_FAIL;
    return functions->accessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                                 reinterpret_cast<void **>(parent));
}

LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam, IAccessible *object)
{
    const AccessibilityFunctions *functions = Accessibility();
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || !object || !functions)
        return 0;
    return functions->lresultFromObject(__uuidof(IAccessible), wParam, object);
}

}  // namespace win32
