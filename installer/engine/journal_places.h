// The places a journal may name: everything a recovery touches lies inside
// the per-user QTVN folder's own folders ("tv", "setup", "rollback") or is a
// folder an install makes there. A record naming anything else (another
// folder, a path climbing out through "..", a reparse point on the way) is
// not acted on.
#pragma once

#include <string>
#include <unordered_set>

#include "path_identity.h"

namespace plugsetup {

struct JournalPlaces {
    // Each in full form and ending in a backslash.
    std::wstring qtvn;
    std::wstring tv;
    std::wstring setup;
    std::wstring rollback;
};

// The places below `qtvnFolder` (which ends in a backslash); false when it
// has no full form.
bool PlacesOf(const std::wstring &qtvnFolder, JournalPlaces &places);

enum class PlaceKind {
    // A folder an install makes: the QTVN folder itself, or inside tv or setup.
    Folder,
    // A file of the installation: inside tv or setup.
    File,
    // A backup: a "backup-" file directly in the rollback folder.
    Backup,
};

// `path` in full form (".." and "." taken out) when it is a place of
// `kind`; otherwise false and `why` says what is wrong.
bool ResolvePlace(const JournalPlaces &places, const std::wstring &path, PlaceKind kind, std::wstring &resolved,
                  std::wstring &why);

// Case-insensitive, as the file system compares names.
using win32::SamePath;

// Paths as SamePath compares them, each found in one look-up, so that a
// journal of any length is settled in time linear in its records.
class PathSet {
public:
    // False when the path was there already.
    bool Insert(const std::wstring &path);
    bool Contains(const std::wstring &path) const;

private:
    std::unordered_set<std::wstring> keys_;
};

// The key under which SamePath's equal paths meet: the path in capitals.
std::wstring PathKey(const std::wstring &path);

}  // namespace plugsetup
