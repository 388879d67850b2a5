/*
 * Wraps Win32 file, folder and window calls for tests. Creation and copying report failures
 * through GoogleTest, while the queries and waits hand their result back to the caller. A
 * ScratchFolder claims its folder in the constructor and hands it to RemoveTree in the destructor,
 * which widens the path once and then deletes depth first. The waits poll every 50 ms against a
 * tick count taken at the start.
 */
#include "test_files.h"

#include <gtest/gtest.h>
#include <shlobj.h>

ScratchFolder::ScratchFolder(const std::string &stem, const std::string &parent)
{
    std::string base = parent.empty() ? TempFolder() : parent + "\\";
    // CreateDirectoryA both tests and claims a name in one step. A name already taken moves on to
    // the next number; any other error would repeat for every number, so it ends the loop with an
    // empty path.
    for (int n = 0; path_.empty(); ++n) {
        std::string candidate = base + stem + " " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
        if (CreateDirectoryA(candidate.c_str(), nullptr))
            path_ = candidate;
        else if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    // GoogleTest's fatal assertions return from the function, which a constructor does not allow,
    // so this is a non-fatal one.
    EXPECT_FALSE(path_.empty()) << "no scratch folder below " << base;
}

ScratchFolder::~ScratchFolder()
{
    if (!path_.empty())
        RemoveTree(path_);
}

namespace {

// Walks the names as they stand on the disk: an ANSI walk would turn a
// look-alike of a separator into a real one and reach outside the tree.
void RemoveAllWide(const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    // DeleteFileW refuses a read-only file, so the attributes are reset first. The decisions below
    // use the value read before the reset.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    // A folder that is a link is not entered: only the link itself is removed below, and what it
    // points to stays.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..")
                    RemoveAllWide(path + L"\\" + name);
            } while (FindNextFileW(find, &entry));
            // An open search keeps the folder in use, so it ends before the folder is removed.
            FindClose(find);
        }
    }
    RemoveDirectoryW(path.c_str());
}

}  // namespace

void RemoveTree(const std::string &path)
{
    std::wstring wide = Widen(path);
    // Strips every trailing backslash but leaves at least one character, so a path of only
    // backslashes does not become empty.
    while (wide.size() > 1 && wide.back() == L'\\')
        wide.pop_back();
    RemoveAllWide(wide);
}

std::wstring Widen(const std::string &text, UINT codePage)
{
    // The length is passed explicitly, so inner nulls are converted and no terminator is counted.
    // Empty text gives length 0 and an empty result.
    int length = MultiByteToWideChar(codePage, 0, text.c_str(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, 0, text.c_str(), int(text.size()), &wide[0], length);
    return wide;
}

void MakeFolder(const std::string &path)
{
    // A folder that already exists is accepted. A failed assertion leaves only this function; the
    // calling test runs on unless it checks for the failure.
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) << path;
}

void MakeFile(const std::string &path, const std::string &content)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

bool Exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string &path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CopyFileOrFail(const std::string &from, const std::string &to)
{
    ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from << " -> " << to;
}

bool WaitUntilGone(const std::string &path, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (Exists(path)) {
        // The unsigned difference stays right when the tick count wraps to 0. The path is checked
        // before the time, so a timeout of 0 still looks once.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(50);
    }
    return true;
}

std::string SpecialFolder(int csidl)
{
    char folder[MAX_PATH] = {};
    // The last argument creates the folder if it does not exist yet.
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, folder, csidl, TRUE));
    return folder;
}

std::string TempFolder()
{
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    return folder;
}

HWND WaitForWindow(const char *title, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindWindowA(nullptr, title))
            return window;
        if (GetTickCount() - start >= timeoutMs)
            return nullptr;
        Sleep(50);
    }
}
