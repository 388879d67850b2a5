/*
 * Finds the folder for the kept list copy, then reads or replaces the copy in it. KeptListFolder
 * gives the path that ReadKeptList and WriteKeptList take as `folder`; an empty path makes both
 * give up at once. No state is held between calls, so each read opens and checks the file anew.
 * DecodeKeptList and EncodeKeptList do the format; the code here bounds sizes, moves bytes and
 * orders the disk steps.
 */
#include "kept_list_store.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "channel_list.h"
#include "co_task_text.h"
#include "path_identity.h"
#include "system_handles.h"

namespace tvdesk {

namespace {

constexpr wchar_t kTemporaryName[] = L"channel-list.kept.new";
// The list's bound and room for the head.
constexpr std::size_t kMostKeptFileBytes = kMostListBytes + kMostKeptAddressBytes + 256;

// A real folder, no reparse point: by its name's attributes (Wine 8 shows
// a Unix link to a folder only there) and opened as itself.
bool RealFolder(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // The attributes are asked again of the opened folder itself, and both answers must agree: a
    // folder, and no reparse point.
    win32::KernelHandle folder(win32::OpenAsItself(path, FILE_READ_ATTRIBUTES));
    FILE_ATTRIBUTE_TAG_INFO tag = {};
    return folder.valid() && GetFileInformationByHandleEx(folder.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::wstring LocalApplicationData()
{
    win32::CoTaskText folder;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, folder.out())) || !folder.get())
        return {};
    std::wstring path = folder.get();
    // KeptListFolder adds levels that begin with a backslash, so one at the end here would be
    // doubled.
    if (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

}  // namespace

std::wstring KeptListFolder(bool make)
{
    const std::wstring base = LocalApplicationData();
    if (base.empty())
        return {};
    std::wstring path = base;
    // A failed CreateDirectoryW is no error here, as it also fails when the folder exists;
    // RealFolder decides. Checking each level before the next keeps tvdesk from being made behind
    // a link at QTVN.
    for (const wchar_t *level : {L"\\QTVN", L"\\tvdesk"}) {
        path += level;
        if (make)
            CreateDirectoryW(path.c_str(), nullptr);
        if (!RealFolder(path))
            return {};
    }
    return path + L"\\";
}

std::optional<KeptList> ReadKeptList(const std::wstring &folder, const std::string &address)
{
    if (folder.empty())
        return std::nullopt;
    const std::wstring path = folder + kKeptListName;
    win32::KernelHandle file(win32::OpenAsItself(path, GENERIC_READ));
    DWORD attributes = 0;
    DWORD error = 0;
    LARGE_INTEGER size = {};
    if (!file.valid() || win32::IdentityOfOpen(file.get(), path, attributes, error) != win32::PathIdentity::Ours ||
        GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > kMostKeptFileBytes)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        // ReadFile may give less than asked, so the loop goes on from `filled`; no bytes before
        // the end mean the file shrank.
        if (!ReadFile(file.get(), &bytes[filled], static_cast<DWORD>(bytes.size() - filled), &got, nullptr) || got == 0)
            return std::nullopt;
        filled += got;
    }
    std::optional<KeptList> kept = DecodeKeptList(bytes);
    if (!kept || kept->address != address)
        return std::nullopt;
    return kept;
}

bool WriteKeptList(const std::wstring &folder, const KeptList &kept)
{
    if (folder.empty())
        return false;
    const std::wstring temporary = folder + kTemporaryName;
    // What a broken run left, or anything planted there, goes as itself.
    DeleteFileW(temporary.c_str());
    const std::string bytes = EncodeKeptList(kept);
    bool written = false;
    {
        // CREATE_NEW fails if the name still exists, so the bytes go only into a file made by this
        // call.
        win32::KernelHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file.valid())
            return false;
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD put = 0;
            if (!WriteFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &put, nullptr) ||
                put == 0)
                break;
            done += put;
        }
        // Flushed before the rename, so the new bytes reach the disk before they take the old
        // copy's name. The block then ends the handle's life: the file was opened without sharing
        // and could not be renamed while open.
        written = done == bytes.size() && FlushFileBuffers(file.get());
    }
    // The rename replaces the name itself: a link in the copy's place goes,
    // what it led to stays as it was.
    if (written && MoveFileExW(temporary.c_str(), (folder + kKeptListName).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace tvdesk
