#include "page_field.h"

#include <windows.h>

#include <exdisp.h>
#include <mshtml.h>
#include <servprov.h>

#include <cwchar>

#include "bstr.h"
#include "com_ptr.h"

namespace tvdesk {

namespace {

// Frames within frames: a page nests a few; more is no page of ours.
constexpr int kFrameDepth = 8;

// Input types that take no typed text: Backspace there is no edit.
constexpr const wchar_t *kInputsWithoutText[] = {
    L"button", L"checkbox", L"color", L"file", L"hidden", L"image", L"radio", L"range", L"reset", L"submit",
};

bool TakesText(IHTMLInputElement *input)
{
    win32::Bstr type;
    if (FAILED(input->get_type(type.out())))
        return false;
    // Compared in place: the engine's question about a key must not fail on memory.
    const std::size_t length = type ? SysStringLen(type.get()) : 0;
    for (const wchar_t *without : kInputsWithoutText)
        if (length == std::wcslen(without) && _wcsnicmp(type.get(), without, length) == 0)
            return false;
    return true;
}

win32::ComPtr<IHTMLElement> ActiveElement(IWebBrowser2 *browser)
{
    win32::ComPtr<IDispatch> document;
    if (!browser || FAILED(browser->get_Document(document.out())))
        return nullptr;
    const auto html = win32::As<IHTMLDocument2>(document);
    win32::ComPtr<IHTMLElement> active;
    if (!html || FAILED(html->get_activeElement(active.out())))
        return nullptr;
    return active;
}

// The browser of a frame element, through which its document is reached
// whatever site it comes from.
win32::ComPtr<IWebBrowser2> FrameBrowser(IHTMLElement *element)
{
    const auto frame = win32::As<IHTMLFrameBase2>(element);
    win32::ComPtr<IHTMLWindow2> window;
    if (!frame || FAILED(frame->get_contentWindow(window.out())))
        return nullptr;
    const auto services = win32::As<IServiceProvider>(window);
    win32::ComPtr<IWebBrowser2> browser;
    if (!services || FAILED(services->QueryService(IID_IWebBrowserApp, __uuidof(IWebBrowser2),
                                                   reinterpret_cast<void **>(browser.out()))))
        return nullptr;
    return browser;
}

bool FieldHasFocus(IWebBrowser2 *browser, int depth)
{
    const auto active = ActiveElement(browser);
    if (!active)
        return false;
    if (const auto input = win32::As<IHTMLInputElement>(active))
        return TakesText(input);
    if (win32::As<IHTMLTextAreaElement>(active))
        return true;
    VARIANT_BOOL editable = VARIANT_FALSE;
    if (const auto element = win32::As<IHTMLElement3>(active))
        if (SUCCEEDED(element->get_isContentEditable(&editable)) && editable != VARIANT_FALSE)
            return true;
    if (depth >= kFrameDepth)
        return false;
    const auto inner = FrameBrowser(active);
    return inner && FieldHasFocus(inner, depth + 1);
}

}  // namespace

bool PageFieldHasFocus(IWebBrowser2 *browser)
{
    return FieldHasFocus(browser, 0);
}

}  // namespace tvdesk
