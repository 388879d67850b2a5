/*
 * Converts text between UTF-8 and UTF-16 and reads window texts. Each function first asks for the
 * length, then fills a string of that size; a failure gives an empty text, as an empty input does.
 */
#include "wide_text.h"

#include <climits>

namespace tvdesk {

std::wstring Utf8ToWide(const std::string &text)
{
    // The API takes an int length and fails on 0, so both limits are checked before the cast.
    if (text.empty() || text.size() > INT_MAX)
        return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    // The explicit input size leaves the terminator out of the count: "年" is 3 bytes and gives
    // length 1.
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], length) != length)
        return std::wstring();
    return wide;
}

std::string WideToUtf8(const std::wstring &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::string();
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, &narrow[0], length, nullptr,
                            nullptr) != length)
        return std::string();
    return narrow;
}

std::wstring ReadWindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, &text[0], length + 1);
    // Drops the terminator's place and whatever was not filled, since the reported length may
    // exceed the text.
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace tvdesk
