/*
 * Hosts a browser box in a visible parent window for each test and gives the tests means to look
 * at it and to fire browser events at it. The parent's procedure records control notifications in
 * the fixture's list, reached through the window's user data. The argument helpers build the
 * VARIANTs that FireEvent passes straight to the box's event sink, so a test can play the
 * browser's part without a page causing the event.
 */
#include "browser_box_fixture.h"

#include <algorithm>

#include "bstr.h"

namespace {

constexpr wchar_t kParentClass[] = L"BrowserBoxTestParent";

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *told = reinterpret_cast<std::vector<Notification> *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Only commands with a non-zero notification code are recorded; menu commands carry 0 there
    // and go to the default procedure.
    if (message == WM_COMMAND && told && HIWORD(wParam) != 0) {
        told->push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void BrowserBoxTest::SetUpTestSuite()
{
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    tvdesk::RegisterBrowserBoxClass(GetModuleHandleW(nullptr));
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kParentClass;
    RegisterClassW(&wc);
}

void BrowserBoxTest::TearDownTestSuite()
{
    OleUninitialize();
}

void BrowserBoxTest::SetUp()
{
    parent = CreateWindowExW(0, kParentClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 440, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    // Attached before the box is created, so notifications sent during its creation are recorded
    // too.
    SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&told));
    PrepareBox();
    ASSERT_TRUE(tvdesk::CreateBrowserBox(parent, kBoxId, RECT{0, 0, 504, 420}, box));
}

void BrowserBoxTest::TearDown()
{
    // The box goes first, while its parent window still exists.
    tvdesk::DestroyBrowserBox(box);
    DestroyWindow(parent);
}

std::wstring BrowserBoxTest::HostText() const
{
    wchar_t text[2048] = {};
    GetWindowTextW(box.host, text, 2048);
    return text;
}

std::wstring BrowserBoxTest::LocationUrl() const
{
    win32::Bstr url;
    if (FAILED(box.browser->get_LocationURL(url.out())))
        return std::wstring();
    return url.text();
}

void BrowserBoxTest::PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool BrowserBoxTest::ArrivesAt(const std::wstring &address) const
{
    const DWORD start = GetTickCount();
    while (LocationUrl() != address) {
        // Unsigned subtraction stays right when the tick count wraps around, so the limit remains
        // five seconds.
        if (GetTickCount() - start > 5000)
            return false;
        // The browser works through this thread's messages, so waiting without pumping could block
        // the navigation being waited for.
        PumpMessages();
        Sleep(10);
    }
    return true;
}

EventText::EventText(const std::wstring &text)
{
    VariantInit(&text_);
    text_.vt = VT_BSTR;
    text_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

VARIANT EventText::Reference()
{
    VARIANT argument = EmptyArgument();
    argument.vt = VT_BYREF | VT_VARIANT;
    // Points into this object, so the EventText must outlive the call that uses the argument.
    argument.pvarVal = &text_;
    return argument;
}

VARIANT BrowserArgument(IDispatch *browser)
{
    VARIANT argument = EmptyArgument();
    argument.vt = VT_DISPATCH;
    argument.pdispVal = browser;
    return argument;
}

VARIANT NumberArgument(LONG number)
{
    VARIANT argument = EmptyArgument();
    argument.vt = VT_I4;
    argument.lVal = number;
    return argument;
}

VARIANT FlagArgument(bool flag)
{
    VARIANT argument = EmptyArgument();
    argument.vt = VT_BOOL;
    argument.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return argument;
}

VARIANT FlagReference(VARIANT_BOOL *flag)
{
    VARIANT argument = EmptyArgument();
    argument.vt = VT_BYREF | VT_BOOL;
    // The event handler writes its answer through this pointer, and the caller reads it from its
    // own variable afterwards.
    argument.pboolVal = flag;
    return argument;
}

VARIANT EmptyArgument()
{
    VARIANT argument;
    VariantInit(&argument);
    return argument;
}

void FireEvent(const tvdesk::BrowserBox &box, DISPID id, std::vector<VARIANT> arguments)
{
    // DISPPARAMS holds arguments last to first. Callers list them in the event's order, so
    // {browser, url, flag} is passed as {flag, url, browser}; the vector is a copy, so the
    // caller's stays as it was.
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS parameters = {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    box.events->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
}
