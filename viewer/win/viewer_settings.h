// tvdesk's own settings under HKCU\Software\QTVN\tvdesk. What is read back
// is untrusted: a value of the wrong type, size or range counts as none.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace tvdesk {

inline constexpr wchar_t kSettingsKey[] = L"Software\\QTVN\\tvdesk";
inline constexpr wchar_t kPlaylistSetting[] = L"Playlist";
// A path or an address longer than this is no setting.
inline constexpr std::size_t kMostSettingChars = 4096;

// A REG_SZ of at most kMostSettingChars characters, without NUL inside;
// nothing when absent, empty or of another shape.
std::optional<std::wstring> ReadSettingText(const wchar_t *name);
bool WriteSettingText(const wchar_t *name, const std::wstring &text);

}  // namespace tvdesk
