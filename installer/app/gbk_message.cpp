/*
 * Converts both texts to UTF-16 before showing the box; a text that cannot be converted becomes
 * empty.
 */
#include "gbk_message.h"

#include <string>

namespace plugsetup {

namespace {

std::wstring FromGbk(const char *text)
{
    int length = MultiByteToWideChar(936, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(size_t(length), L'\0');
    if (MultiByteToWideChar(936, 0, text, -1, &wide[0], length) <= 0)
        return std::wstring();
    // The length includes the terminating zero, which the string keeps by itself: two Chinese
    // characters give 3, cut to 2.
    wide.resize(size_t(length - 1));
    return wide;
}

}  // namespace

int GbkMessageBox(HWND owner, const char *gbkText, const char *gbkCaption, UINT type)
{
    std::wstring text = FromGbk(gbkText);
    std::wstring caption = FromGbk(gbkCaption);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), type);
}

}  // namespace plugsetup
