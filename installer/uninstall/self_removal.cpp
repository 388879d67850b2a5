#include "uninstall/self_removal.h"

#include "shell/dialog_ids.h"
#include "uninstall/uninstall_paths.h"
#include "shell/handle_owners.h"

#include <strsafe.h>

namespace {

constexpr char kPurgixFileName[] = "purgix.dll";
constexpr char kHostEntry[] = " purgix.dll,_MagicDel@16 ";
constexpr char kHostFileName[] = "rundll32.exe";

// The Windows folder's rundll32.exe when it has one, else the system folder's.
bool FindHost(char *out, size_t capacity)
{
    char folder[MAX_PATH];
    UINT length = GetWindowsDirectoryA(folder, sizeof folder);
    if (length > 0 && length < sizeof folder && JoinPath(out, capacity, folder, kHostFileName) &&
        GetFileAttributesA(out) != INVALID_FILE_ATTRIBUTES)
        return true;
    length = GetSystemDirectoryA(folder, sizeof folder);
    return length > 0 && length < sizeof folder && JoinPath(out, capacity, folder, kHostFileName);
}

bool StartHost(char *commandLine, const char *currentFolder)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        currentFolder, &startup, &started))
        return false;
    KernelHandle process(started.hProcess);
    KernelHandle thread(started.hThread);
    return true;
}

}  // namespace

bool WriteResourceToFile(HMODULE module, int id, const char *fileName)
{
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), "RC_BINARYTYPE");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (bytes == nullptr || size == 0)
        return false;
    KernelHandle file(CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.valid() && WriteFile(file.get(), bytes, size, &written, nullptr) && written == size;
}

void WriteResourceFile(HMODULE module, int id, const char *fileName)
{
    WriteResourceToFile(module, id, fileName);
}

bool BuildSelfRemovalCommandLine(char *out, size_t capacity, const char *hostPath, const char *installerPath)
{
    bool ok = SUCCEEDED(StringCchCopyA(out, capacity, hostPath)) &&
              SUCCEEDED(StringCchCatA(out, capacity, kHostEntry)) &&
              SUCCEEDED(StringCchCatA(out, capacity, installerPath));
    if (!ok && capacity > 0)
        out[0] = '\0';
    return ok;
}

void StartSelfRemoval(HINSTANCE instance)
{
    // The temporary folder rather than the current one: an uninstall is often
    // started in a folder the user cannot write to. The host starts in that
    // folder, so the bare library name on its command line finds the file.
    char tempFolder[MAX_PATH];
    DWORD tempLength = GetTempPathA(sizeof tempFolder, tempFolder);
    char libraryPath[MAX_PATH];
    if (tempLength == 0 || tempLength >= sizeof tempFolder ||
        !JoinPath(libraryPath, sizeof libraryPath, tempFolder, kPurgixFileName))
        return;

    char hostPath[MAX_PATH];
    char installerPath[MAX_PATH] = {};
    DWORD installerLength = GetModuleFileNameA(instance, installerPath, sizeof installerPath);
    char commandLine[kSelfRemovalCommandLineCapacity];
    if (!FindHost(hostPath, sizeof hostPath) || installerLength == 0 || installerLength >= sizeof installerPath ||
        !BuildSelfRemovalCommandLine(commandLine, sizeof commandLine, hostPath, installerPath))
        return;

    // A partly written library would only make the host complain.
    if (!WriteResourceToFile(instance, IDR_PURGIX, libraryPath)) {
        DeleteFileA(libraryPath);
        return;
    }
    if (!StartHost(commandLine, tempFolder))
        DeleteFileA(libraryPath);
}
