#include "wide_text.h"

#include <climits>

namespace win32 {

namespace {

// `flags` says whether invalid input fails the whole text or is replaced.
std::wstring WideOf(UINT codePage, DWORD flags, const char *text, int size)
{
    const int length = MultiByteToWideChar(codePage, flags, text, size, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (MultiByteToWideChar(codePage, flags, text, size, &wide[0], length) != length)
        return std::wstring();
    return wide;
}

std::string Utf8Of(const std::wstring &text, DWORD flags)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, flags, text.data(), size, &narrow[0], length, nullptr, nullptr) != length)
        return std::string();
    return narrow;
}

}  // namespace

std::wstring Utf8ToWide(const std::string &text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::wstring();
    return WideOf(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()));
}

std::string WideToUtf8(const std::wstring &text)
{
    return Utf8Of(text, WC_ERR_INVALID_CHARS);
}

std::wstring WideFrom(const char *text, UINT codePage)
{
    // The length counts the terminating null, which the text does not keep.
    std::wstring wide = WideOf(codePage, 0, text, -1);
    if (!wide.empty())
        wide.pop_back();
    return wide;
}

std::string Utf8From(const std::wstring &text)
{
    return Utf8Of(text, 0);
}

}  // namespace win32
