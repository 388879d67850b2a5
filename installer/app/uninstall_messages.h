// The uninstaller's two outcome messages, in Chinese whatever the language
// choice: GBK (code page 936) bytes, generated with iconv from the texts in
// the comments.
#pragma once

namespace plugsetup {

// 卸载失败
constexpr char kIncompleteCaption[] = "\xd0\xb6\xd4\xd8\xca\xa7\xb0\xdc";
// 卸载不完全，\n请关闭其他应用程序后再试。
constexpr char kIncompleteText[] =
    "\xd0\xb6\xd4\xd8\xb2\xbb\xcd\xea\xc8\xab\xa3\xac\x0a\xc7\xeb\xb9\xd8\xb1\xd5\xc6\xe4\xcb\xfb\xd3\xa6\xd3\xc3"
    "\xb3\xcc\xd0\xf2\xba\xf3\xd4\xd9\xca\xd4\xa1\xa3";
// 卸载成功
constexpr char kCompleteCaption[] = "\xd0\xb6\xd4\xd8\xb3\xc9\xb9\xa6";
// 卸载成功，谢谢使用!
constexpr char kCompleteText[] = "\xd0\xb6\xd4\xd8\xb3\xc9\xb9\xa6\xa3\xac\xd0\xbb\xd0\xbb\xca\xb9\xd3\xc3\x21";

}  // namespace plugsetup
