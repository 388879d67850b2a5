#include "journal_places.h"

#include <windows.h>

#include <vector>

namespace plugsetup {

namespace {

bool FullForm(const std::wstring &path, std::wstring &full)
{
    // A path with a device prefix would not match the drive-letter form the places are compared
    // in.
    if (path.empty() || path.compare(0, 4, L"\\\\?\\") == 0 || path.compare(0, 4, L"\\\\.\\") == 0)
        return false;
    std::vector<wchar_t> buffer(MAX_PATH);
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD length = GetFullPathNameW(path.c_str(), DWORD(buffer.size()), buffer.data(), nullptr);
        if (length == 0)
            return false;
        // A buffer too small makes the call return the size it needs, terminator included;
        // otherwise it returns the length without it. A full path of 300 characters gives 301
        // first, then 300 in the resized buffer, which passes.
        if (length < buffer.size()) {
            full.assign(buffer.data(), length);
            return true;
        }
        buffer.resize(length);
    }
    return false;
}

// `path` lies strictly inside `folder` (which ends in a backslash).
bool Inside(const std::wstring &path, const std::wstring &folder)
{
    return path.size() > folder.size() &&
           CompareStringOrdinal(path.c_str(), int(folder.size()), folder.c_str(), int(folder.size()), TRUE) ==
               CSTR_EQUAL;
}

// `path` is `folder` itself, with or without its last backslash.
bool IsFolder(const std::wstring &path, const std::wstring &folder)
{
    return SamePath(path, folder) || SamePath(path + L'\\', folder);
}

// No level from the QTVN folder down to `path` may lead elsewhere. `path`
// starts with the QTVN folder, whose last backslash closes its first level.
bool ReparsePointOnTheWay(const std::wstring &qtvn, const std::wstring &path)
{
    for (size_t end = qtvn.size() - 1;; end = path.find(L'\\', end + 1)) {
        std::wstring level = end == std::wstring::npos ? path : path.substr(0, end);
        DWORD attributes = GetFileAttributesW(level.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return true;
        if (end == std::wstring::npos)
            return false;
    }
}

bool InPlaceOfKind(const JournalPlaces &places, const std::wstring &path, PlaceKind kind)
{
    switch (kind) {
    case PlaceKind::Folder:
        return IsFolder(path, places.qtvn) || IsFolder(path, places.tv) || IsFolder(path, places.setup) ||
               Inside(path, places.tv) || Inside(path, places.setup);
    case PlaceKind::File:
        return Inside(path, places.tv) || Inside(path, places.setup);
    case PlaceKind::Backup: {
        // Only a path known to be longer than the folder has a name after it.
        if (!Inside(path, places.rollback))
            return false;
        const std::wstring name = path.substr(places.rollback.size());
        return name.size() > 7 && name.find(L'\\') == std::wstring::npos &&
               CompareStringOrdinal(name.c_str(), 7, L"backup-", 7, TRUE) == CSTR_EQUAL;
    }
    }
    return false;
}

}  // namespace

std::wstring PathKey(const std::wstring &path)
{
    std::wstring key = path;
    // Capitals never change a text's length; a text the call cannot map
    // stays as it is, and then meets only its own spelling.
    if (!key.empty())
        LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, path.c_str(), int(path.size()), &key[0], int(key.size()));
    return key;
}

bool PathSet::Insert(const std::wstring &path)
{
    return keys_.insert(PathKey(path)).second;
}

bool PathSet::Contains(const std::wstring &path) const
{
    return keys_.count(PathKey(path)) != 0;
}

bool PlacesOf(const std::wstring &qtvnFolder, JournalPlaces &places)
{
    // A folder without its last backslash is refused too, since the names below are simply
    // appended.
    if (!FullForm(qtvnFolder, places.qtvn) || places.qtvn.empty() || places.qtvn.back() != L'\\')
        return false;
    places.tv = places.qtvn + L"tv\\";
    places.setup = places.qtvn + L"setup\\";
    places.rollback = places.qtvn + L"rollback\\";
    return true;
}

bool ResolvePlace(const JournalPlaces &places, const std::wstring &path, PlaceKind kind, std::wstring &resolved,
                  std::wstring &why)
{
    if (!FullForm(path, resolved)) {
        why = L"has no full form";
        return false;
    }
    // A second colon names a stream of a file, not a file.
    if (resolved.find(L':', 2) != std::wstring::npos) {
        why = L"names a stream";
        return false;
    }
    if (!InPlaceOfKind(places, resolved, kind)) {
        why = L"lies outside the installation's places";
        return false;
    }
    if (ReparsePointOnTheWay(places.qtvn, resolved)) {
        why = L"passes a reparse point";
        return false;
    }
    return true;
}

}  // namespace plugsetup
