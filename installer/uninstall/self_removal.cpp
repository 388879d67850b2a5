#include "self_removal.h"

#include "output_file.h"
#include "path_text.h"
#include "system_handles.h"

#include <string>

#include <strsafe.h>

#include <vector>

namespace plugsetup {

namespace {

constexpr wchar_t kPurgixFileName[] = L"purgix.dll";
constexpr wchar_t kHostEntry[] = L" purgix.dll,_MagicDel@16 ";
constexpr wchar_t kHostFileName[] = L"rundll32.exe";

// The Windows folder's rundll32.exe when it has one, else the system folder's.
bool FindHost(std::wstring &out)
{
    // The calls fill a MAX_PATH buffer; a longer answer is not a folder.
    wchar_t folder[MAX_PATH];
    UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH && JoinPath(out, folder, kHostFileName) &&
        GetFileAttributesW(out.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    length = GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH && JoinPath(out, folder, kHostFileName);
}

bool StartHost(wchar_t *commandLine, const wchar_t *currentFolder)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        currentFolder, &startup, &started))
        return false;
    win32::KernelHandle process(started.hProcess);
    win32::KernelHandle thread(started.hThread);
    return true;
}

}  // namespace

bool WriteResourceToFile(HMODULE module, int id, const wchar_t *fileName)
{
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), "RC_BINARYTYPE");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (bytes == nullptr || size == 0)
        return false;
    win32::OutputFile file;
    return file.Open(fileName, CREATE_ALWAYS) && file.Write(bytes, size);
}

void WriteResourceFile(HMODULE module, int id, const wchar_t *fileName)
{
    WriteResourceToFile(module, id, fileName);
}

bool BuildSelfRemovalCommandLine(wchar_t *out, size_t capacity, const wchar_t *hostPath,
                                 const wchar_t *installerPath)
{
    bool ok = SUCCEEDED(StringCchCopyW(out, capacity, hostPath)) &&
              SUCCEEDED(StringCchCatW(out, capacity, kHostEntry)) &&
              SUCCEEDED(StringCchCatW(out, capacity, installerPath));
    if (!ok && capacity > 0)
        out[0] = L'\0';
    return ok;
}

bool SurvivesAnsiCodePage(const wchar_t *path)
{
    // No flags: they are refused for some code pages (UTF-8 among them), and
    // a best-fit or default character shows up in the comparison anyway.
    int bytes = WideCharToMultiByte(CP_ACP, 0, path, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return false;
    std::vector<char> ansi(static_cast<size_t>(bytes));
    if (WideCharToMultiByte(CP_ACP, 0, path, -1, ansi.data(), bytes, nullptr, nullptr) != bytes)
        return false;
    int characters = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), -1, nullptr, 0);
    if (characters <= 0)
        return false;
    std::vector<wchar_t> back(static_cast<size_t>(characters));
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), -1, back.data(), characters) ==
               characters &&
           lstrcmpW(back.data(), path) == 0;
}

void StartSelfRemoval(HINSTANCE instance, int libraryResource, const wchar_t *installerPath, RunLog &log)
{
    // The temporary folder rather than the current one: an uninstall is often
    // started in a folder the user cannot write to. The host starts in that
    // folder, so the bare library name on its command line finds the file.
    wchar_t tempFolder[MAX_PATH];
    DWORD tempLength = GetTempPathW(MAX_PATH, tempFolder);
    std::wstring libraryPath;
    if (tempLength == 0 || tempLength >= MAX_PATH || !JoinPath(libraryPath, tempFolder, kPurgixFileName))
        return;

    std::wstring hostPath;
    wchar_t commandLine[kSelfRemovalCommandLineCapacity];
    if (!SurvivesAnsiCodePage(installerPath)) {
        log.Line(L"self-removal skipped: the system code page cannot name " + std::wstring(installerPath) +
                 L"; the file stays");
        return;
    }
    if (!FindHost(hostPath) ||
        !BuildSelfRemovalCommandLine(commandLine, kSelfRemovalCommandLineCapacity, hostPath.c_str(), installerPath)) {
        log.Line(L"self-removal skipped: no host to run it; " + std::wstring(installerPath) + L" stays");
        return;
    }

    // A partly written library would only make the host complain.
    if (!WriteResourceToFile(instance, libraryResource, libraryPath.c_str())) {
        DeleteFileW(libraryPath.c_str());
        return;
    }
    if (!StartHost(commandLine, tempFolder))
        DeleteFileW(libraryPath.c_str());
}

}  // namespace plugsetup
