/*
 * Converts between UTF-8 and UTF-16 and reads window texts into strings of the right size. Each
 * conversion calls Windows twice, first for the length needed and then to fill a string of that
 * length; empty, failing or over-long input gives an empty string.
 */
#include "utf16_text.h"

#include <climits>

namespace tvdesk {

std::wstring ToUtf16(const std::string &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::wstring();
    const int length = static_cast<int>(text.size());
    // The explicit length keeps embedded nulls and leaves the terminator out of the count: the
    // three bytes of 中 need 1.
    int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, &out[0], needed);
    return out;
}

std::string ToUtf8(const std::wstring &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::string();
    const int length = static_cast<int>(text.size());
    int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string out(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &out[0], needed, nullptr, nullptr);
    return out;
}

std::wstring ReadWindowText(HWND window)
{
    int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(window, &text[0], length + 1);
    // The reported length can exceed the real one, so the text is cut to what was copied.
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace tvdesk
