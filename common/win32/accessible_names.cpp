/*
 * Gives a control its own name, role and description by attaching an annotation to it, as a window
 * property and as the data of a window subclass. The subclass procedure answers WM_GETOBJECT for
 * the client area with an object made on the first request, which passes most questions to the
 * platform's own object and answers the rest from the annotation. The setters find the annotation
 * again through the property, so later changes show through an object a client already holds.
 * WM_NCDESTROY takes it all apart.
 */
#include "accessible_names.h"

#include <commctrl.h>

#include <memory>

#include "accessibility_library.h"
#include "accessible_object.h"
#include "com_ptr.h"
#include "window_text.h"

namespace win32 {

namespace {

// The procedure and this id together identify the subclass, so setting and removing it must pass
// the same pair.
const UINT_PTR kNameSubclass = 0x4E414D45;  // "NAME"
// The control's annotation, found again when the name changes.
const wchar_t kAnnotationProperty[] = L"win32.AccessibleName";

// Declared ahead because the object below refers to the annotation and the annotation points back
// to the object.
struct Annotation;

// The platform's object for the control, with the name and role replaced.
class AnnotatedAccessible : public AccessibleObject {
public:
    // Keeps a reference to the annotation, not a copy, so a name or role set later is what the
    // next call returns.
    AnnotatedAccessible(HWND control, const Annotation &annotation, ComPtr<IAccessible> standard)
        : AccessibleObject(control), annotation_(annotation), standard_(std::move(standard))
    {
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        // Each override here asks window() first: once the link is cut, the call goes to the base
        // class and not to an object describing a window that is gone.
        return window() ? standard_->get_accParent(parent) : AccessibleObject::get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        return window() ? standard_->get_accChildCount(count) : AccessibleObject::get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return window() ? standard_->get_accChild(child, object) : AccessibleObject::get_accChild(child, object);
    }
    // Defined further down, as are the role and description, because their bodies need the full
    // Annotation.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return window() ? standard_->get_accValue(child, value) : AccessibleObject::get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return window() ? standard_->get_accState(child, state) : AccessibleObject::get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return window() ? standard_->get_accHelp(child, help) : AccessibleObject::get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return window() ? standard_->get_accKeyboardShortcut(child, shortcut)
                        : AccessibleObject::get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        return window() ? standard_->get_accFocus(child) : AccessibleObject::get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return window() ? standard_->get_accSelection(children) : AccessibleObject::get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return window() ? standard_->get_accDefaultAction(child, action)
                        : AccessibleObject::get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return window() ? standard_->accSelect(flags, child) : AccessibleObject::accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return window() ? standard_->accLocation(left, top, width, height, child)
                        : AccessibleObject::accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return window() ? standard_->accNavigate(direction, start, end)
                        : AccessibleObject::accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        return window() ? standard_->accHitTest(left, top, child) : AccessibleObject::accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return window() ? standard_->accDoDefaultAction(child) : AccessibleObject::accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return window() ? standard_->put_accValue(child, value) : AccessibleObject::put_accValue(child, value);
    }

private:
    // Freed at WM_NCDESTROY while a client may still hold this object, so read it only after
    // window() has proved non-null.
    const Annotation &annotation_;
    // The reference is held until the last client lets go of this object, even after the window is
    // gone.
    ComPtr<IAccessible> standard_;
};

// Owned by the control's subclass: allocated in Annotate, deleted in NamedControlProc.
struct Annotation {
    std::wstring name;
    std::wstring description;  // empty: the control's own
    HWND nameSource = nullptr;  // when set, the name is this window's text
    // 0 keeps the role the platform's object reports.
    long role = 0;
    // The annotation holds the object's first reference and gives it back at WM_NCDESTROY.
    AccessibleObject *object = nullptr;  // made on the first WM_GETOBJECT
};

HRESULT STDMETHODCALLTYPE AnnotatedAccessible::get_accName(VARIANT child, BSTR *name)
{
    if (!window())
        return AccessibleObject::get_accName(child, name);
    // The annotation speaks for the control as a whole; its parts, such as child 3, keep their own
    // names. A VARIANT without a VT_I4 id yields -1 and goes the same way.
    if (ChildIdOf(child) != CHILDID_SELF)
        return standard_->get_accName(child, name);
    // The label is read at each call, so a change of its text needs no update here.
    return CopyToBstr(annotation_.nameSource ? ReadWindowText(annotation_.nameSource) : annotation_.name, name);
}

HRESULT STDMETHODCALLTYPE AnnotatedAccessible::get_accRole(VARIANT child, VARIANT *role)
{
    if (!window())
        return AccessibleObject::get_accRole(child, role);
    if (ChildIdOf(child) != CHILDID_SELF || annotation_.role == 0)
        return standard_->get_accRole(child, role);
    // The platform's object isn't asked on this path, so the null check has to be made here.
    if (!role)
        return E_POINTER;
    VariantInit(role);
    role->vt = VT_I4;
    role->lVal = annotation_.role;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE AnnotatedAccessible::get_accDescription(VARIANT child, BSTR *text)
{
    if (!window())
        return AccessibleObject::get_accDescription(child, text);
    // An empty description falls through to the platform's answer, which is how clearing it
    // restores the control's own.
    if (ChildIdOf(child) != CHILDID_SELF || annotation_.description.empty())
        return standard_->get_accDescription(child, text);
    return CopyToBstr(annotation_.description, text);
}

// Makes the object on first use and hands the same one to later requests. If the library or the
// platform's object can't be had, nothing is stored: this request gets 0 and the next one tries
// again.
LRESULT AnswerWithAnnotation(HWND control, Annotation &annotation, WPARAM wParam, LPARAM lParam)
{
    if (!annotation.object) {
        const AccessibilityFunctions *functions = Accessibility();
        ComPtr<IAccessible> standard;
        if (!functions || FAILED(functions->createStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                                     reinterpret_cast<void **>(standard.out()))))
            return 0;
        annotation.object = new AnnotatedAccessible(control, annotation, std::move(standard));
    }
    return AnswerGetObject(wParam, lParam, annotation.object);
}

LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data)
{
    auto *annotation = reinterpret_cast<Annotation *>(data);
    // Object ids are 32-bit negative numbers, OBJID_CLIENT being -4. The cast drops the upper half
    // of a 64-bit lParam, so 0x00000000FFFFFFFC matches as well as the sign-extended form.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        return AnswerWithAnnotation(control, *annotation, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The subclass and the property go first, so that neither still leads to the annotation
        // once it is deleted.
        RemoveWindowSubclass(control, NamedControlProc, kNameSubclass);
        RemovePropW(control, kAnnotationProperty);
        if (annotation->object) {
            // Release alone may not destroy the object, since clients can hold references.
            // Disconnecting first keeps the survivors away from the annotation deleted below.
            annotation->object->Disconnect();
            annotation->object->Release();
        }
        delete annotation;
    }
    // Reached for WM_NCDESTROY too, so the control's own procedure still does its cleanup; the
    // annotation must not be touched from here on.
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

namespace {

Annotation *AnnotationOf(HWND control)
{
    return control ? static_cast<Annotation *>(GetPropW(control, kAnnotationProperty)) : nullptr;
}

// Updates the control's annotation, or creates it on the first call. Creation must run on the
// thread that owns the control, because SetWindowSubclass does not work across threads.
bool Annotate(HWND control, const std::wstring &name, HWND nameSource, long role)
{
    if (!control)
        return false;
    if (auto *annotation = AnnotationOf(control)) {
        annotation->role = role;
        annotation->nameSource = nameSource;
        // The new text is stored before the event goes out, so a client that reacts by asking
        // reads the new name. Setting the same text again raises no event.
        if (annotation->name != name) {
            annotation->name = name;
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
        }
        return true;
    }
    auto annotation = std::make_unique<Annotation>();
    annotation->name = name;
    annotation->nameSource = nameSource;
    annotation->role = role;
    if (!SetPropW(control, kAnnotationProperty, annotation.get()))
        return false;
    // Until this succeeds the unique_ptr owns the annotation, so on failure only the property has
    // to be undone by hand.
    if (!SetWindowSubclass(control, NamedControlProc, kNameSubclass, reinterpret_cast<DWORD_PTR>(annotation.get()))) {
        RemovePropW(control, kAnnotationProperty);
        return false;
    }
    // From here NamedControlProc owns the annotation and deletes it with the window.
    annotation.release();
    return true;
}

}  // namespace

bool SetAccessibleName(HWND control, const std::wstring &name, long role)
{
    return Annotate(control, name, nullptr, role);
}

bool SetAccessibleNameFrom(HWND control, HWND label, long role)
{
    // The stored name stays empty, since get_accName prefers the label whenever one is set.
    return label && Annotate(control, std::wstring(), label, role);
}

bool SetAccessibleDescription(HWND control, const std::wstring &description)
{
    // Finds only what an earlier naming call attached, so a control has to be named before it can
    // be described.
    Annotation *annotation = AnnotationOf(control);
    if (!annotation)
        return false;
    if (annotation->description != description) {
        annotation->description = description;
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
    return true;
}

}  // namespace win32
