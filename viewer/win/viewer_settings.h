// tvdesk's own settings under HKCU\Software\QTVN\tvdesk. What is read back
// is untrusted: a value of the wrong type, size or range counts as none.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tvdesk {

inline constexpr wchar_t kSettingsKey[] = L"Software\\QTVN\\tvdesk";
inline constexpr wchar_t kPlaylistSetting[] = L"Playlist";  // the user's list: a path or an address
// What the next run resumes (remembered_state.h).
inline constexpr wchar_t kLastChannelSetting[] = L"LastChannel";  // the list channel's key
inline constexpr wchar_t kWindowLeftSetting[] = L"WindowLeft";    // the frame's corner, signed
inline constexpr wchar_t kWindowTopSetting[] = L"WindowTop";
inline constexpr wchar_t kAlwaysOnTopSetting[] = L"AlwaysOnTop";  // 1: "总在最前" checked
inline constexpr wchar_t kFavouritesSetting[] = L"Favourites";    // the list channels' keys, REG_MULTI_SZ
inline constexpr wchar_t kVolumeSetting[] = L"Volume";            // the player's, 0-100
inline constexpr wchar_t kMutedSetting[] = L"Muted";              // 1: muted
inline constexpr const wchar_t *kRememberedSettings[] = {kLastChannelSetting, kWindowLeftSetting, kWindowTopSetting,
                                                          kAlwaysOnTopSetting, kFavouritesSetting, kVolumeSetting,
                                                          kMutedSetting};
// A path or an address longer than this is no setting.
inline constexpr std::size_t kMostSettingChars = 4096;

// A REG_SZ of at most kMostSettingChars characters, without NUL inside;
// nothing when absent, empty or of another shape.
std::optional<std::wstring> ReadSettingText(const wchar_t *name);
bool WriteSettingText(const wchar_t *name, const std::wstring &text);
// Takes the value away; true when it is gone.
bool RemoveSetting(const wchar_t *name);
// A REG_MULTI_SZ of at most kMostSettingTexts texts, each at most
// kMostSettingChars; nothing when absent or of another shape. Present and
// empty is an empty list.
inline constexpr std::size_t kMostSettingTexts = 100;
std::optional<std::vector<std::wstring>> ReadSettingTexts(const wchar_t *name);
bool WriteSettingTexts(const wchar_t *name, const std::vector<std::wstring> &texts);
// A REG_DWORD of exactly four bytes; nothing otherwise.
std::optional<DWORD> ReadSettingNumber(const wchar_t *name);
bool WriteSettingNumber(const wchar_t *name, DWORD value);

}  // namespace tvdesk
