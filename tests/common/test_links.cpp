#include "test_links.h"

#include <windows.h>

namespace {

// Runs a Unix program given by its Windows path (Z:\bin\…) on two paths of
// the prefix, named as Unix names; a Unix program started this way gives no
// process handle, so the caller polls for its effect.
bool RunUnix(const std::string &program, const std::string &first, const std::string &second)
{
    using UnixName = char *(CDECL *)(const WCHAR *);
    auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (unixName == nullptr)
        return false;
    std::string command = program;
    for (const std::string *path : {&first, &second}) {
        if (path->empty())
            continue;
        std::wstring wide(path->begin(), path->end());
        char *name = unixName(wide.c_str());
        if (name == nullptr)
            return false;
        command += std::string(" \"") + name + "\"";
        HeapFree(GetProcessHeap(), 0, name);
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    if (started.hProcess)
        CloseHandle(started.hProcess);
    if (started.hThread)
        CloseHandle(started.hThread);
    return true;
}

bool Exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

template <typename Done>
bool PollUntil(Done done)
{
    for (int poll = 0; poll < 100 && !done(); ++poll)
        Sleep(50);
    return done();
}

}  // namespace

bool IsLink(const std::string &path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool MakeFolderLink(const std::string &link, const std::string &target)
{
    CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    if (IsLink(link))
        return true;
    return RunUnix("Z:\\bin\\ln -s", target, link) && PollUntil([&] { return IsLink(link); });
}

bool MakeUnixFileLink(const std::string &link, const std::string &target)
{
    return RunUnix("Z:\\bin\\ln -s", target, link) && PollUntil([&] { return Exists(link); });
}

bool RemoveUnixLink(const std::string &link)
{
    return RunUnix("Z:\\bin\\rm -f", link, "") && PollUntil([&] { return !Exists(link); });
}
