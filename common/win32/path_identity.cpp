/*
 * Decides whether a path leads to a plain file with a single name, lying where the path says. The
 * name is opened without following a link at its end, and the handle is then checked for a reparse
 * point, a folder, a differing final path and extra hard links, in that order. The final path is
 * compared with one built from the resolved parent folder plus the file's own name, so links among
 * the folders above do not count against it.
 */
#include "path_identity.h"

#include <vector>

#include "system_handles.h"

namespace win32 {

namespace {

// Shares everything, so these opens don't stop others from reading, writing, renaming or deleting
// the file meanwhile.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path the system opened, in the form GetFullPathNameW gives; empty
// when it cannot tell.
std::wstring FinalPathOf(HANDLE handle)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return L"";
        // On success the length leaves out the terminating null; when the buffer is too small it
        // is the size needed, null included. So a smaller value means the path fitted, and any
        // other is the right size for the second try.
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            // \\?\UNC\server\share becomes \\server\share: substr(7) keeps the prefix's last
            // backslash and one more is put before it. \\?\C:\a just loses its first four
            // characters.
            if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0)
                return L"\\" + path.substr(7);
            return path.compare(0, 4, L"\\\\?\\") == 0 ? path.substr(4) : path;
        }
        buffer.resize(length);
    }
    return L"";
}

// Where `path` lies once the folders above it are resolved: their final
// path and its own name.
std::wstring ExpectedFinalPath(const std::wstring &path)
{
    size_t slash = path.rfind(L'\\');
    // A path without a backslash or ending in one has no folder and name to split, and gives an
    // empty result.
    if (slash == std::wstring::npos || slash + 1 == path.size())
        return L"";
    KernelHandle folder(CreateFileW(path.substr(0, slash + 1).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.valid())
        return L"";
    std::wstring final = FinalPathOf(folder.get());
    if (final.empty())
        return L"";
    // A drive's root already ends in a backslash, other folders don't.
    if (final.back() != L'\\')
        final += L'\\';
    return final + path.substr(slash + 1);
}

}  // namespace

bool SamePath(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

HANDLE OpenAsItself(const std::wstring &path, DWORD access)
{
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

PathIdentity IdentityOfOpen(HANDLE handle, const std::wstring &path, DWORD &attributes, DWORD &error)
{
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
        !GetFileInformationByHandle(handle, &information)) {
        error = GetLastError();
        return PathIdentity::Other;
    }
    attributes = tag.FileAttributes;
    // Tested before the folder attribute, because a junction carries both and must be reported as
    // a link.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return PathIdentity::ReparsePoint;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = ERROR_DIRECTORY;
        return PathIdentity::Other;
    }
    std::wstring expected = ExpectedFinalPath(path);
    std::wstring final = FinalPathOf(handle);
    // A path that can't be worked out on either side counts as Elsewhere, not as a match.
    if (expected.empty() || final.empty() || !SamePath(expected, final)) {
        error = kLinkError;
        return PathIdentity::Elsewhere;
    }
    // The count covers all hard links to the file, so 2 means that another name reaches the same
    // content.
    if (information.nNumberOfLinks != 1) {
        error = kLinkError;
        return PathIdentity::SecondName;
    }
    return PathIdentity::Ours;
}

bool MeansMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

PathIdentity IdentityOf(const std::wstring &path, DWORD &error)
{
    // IdentityOfOpen leaves the error alone for a file that is Ours, so success has to be set
    // beforehand.
    error = ERROR_SUCCESS;
    KernelHandle file(OpenAsItself(path, FILE_READ_ATTRIBUTES));
    if (!file.valid()) {
        error = GetLastError();
        // Only the two not-found errors mean Missing; a denied access, for example, is Other,
        // since something may well lie there.
        return MeansMissing(error) ? PathIdentity::Missing : PathIdentity::Other;
    }
    DWORD attributes = 0;
    return IdentityOfOpen(file.get(), path, attributes, error);
}

}  // namespace win32
