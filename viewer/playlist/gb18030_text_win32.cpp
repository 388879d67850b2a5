// GB18030 through the system's code page 54936, refused on any byte it does
// not define. Where the system lacks 54936 (Wine 8), its two-byte part, code
// page 936, reads the lists of common Chinese text.
#include "list_text.h"

#include <windows.h>

#include <climits>

#include "wide_text.h"

namespace tvdesk {

namespace {

constexpr UINT kGb18030CodePage = 54936;
constexpr UINT kGbkCodePage = 936;

}  // namespace

bool Gb18030ToUtf8(std::string_view bytes, std::string &utf8)
{
    utf8.clear();
    if (bytes.empty())
        return true;
    if (bytes.size() > INT_MAX)
        return false;
    const UINT codePage = IsValidCodePage(kGb18030CodePage) ? kGb18030CodePage : kGbkCodePage;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, &wide[0], length) != length)
        return false;
    utf8 = win32::WideToUtf8(wide);
    return !utf8.empty();
}

}  // namespace tvdesk
