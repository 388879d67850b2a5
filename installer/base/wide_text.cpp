/*
 * Each conversion calls the system twice, first for the length and then to fill a string of that
 * size; a failure in either call gives an empty string.
 */
#include "wide_text.h"

std::wstring WideFrom(const char *text, UINT codePage)
{
    int length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(size_t(length), L'\0');
    if (MultiByteToWideChar(codePage, 0, text, -1, &wide[0], length) <= 0)
        return std::wstring();
    // The -1 made the count include the terminating null: "abc" gives 4 and is cut to 3.
    wide.resize(size_t(length - 1));
    return wide;
}

std::string Utf8From(const std::wstring &text)
{
    if (text.empty())
        return std::string();
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string utf8(size_t(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), &utf8[0], length, nullptr, nullptr) <= 0)
        return std::string();
    return utf8;
}
