// Where the kept copy of the last good web list lies: a file of ours in
// %LOCALAPPDATA%\QTVN\tvdesk\, written whole or not at all (a temporary
// file, then a rename over the old copy), read back untrusted: never
// through a link at the folders of ours or the file, within the bound, and
// only for the address it came from.
#pragma once

#include <optional>
#include <string>

#include "kept_list_format.h"

namespace tvdesk {

inline constexpr wchar_t kKeptListName[] = L"channel-list.kept";

// The folder, made when `make` and missing; empty when the system names no
// local application data folder, or when QTVN or tvdesk there is anything
// but a real folder.
std::wstring KeptListFolder(bool make);

// The copy in `folder` kept for `address`; nothing when there is none, or it
// is a link, damaged, too large or kept for another address.
std::optional<KeptList> ReadKeptList(const std::wstring &folder, const std::string &address);

// Replaces the copy in `folder` with `kept`; false when it could not be
// written whole (the old copy then stays).
bool WriteKeptList(const std::wstring &folder, const KeptList &kept);

}  // namespace tvdesk
