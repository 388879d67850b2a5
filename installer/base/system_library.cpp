#include "system_library.h"

#include <strsafe.h>

namespace plugsetup {

namespace {

// Looked up at run time: older systems without the library-search update
// lack it, and with it the LOAD_LIBRARY_SEARCH_* flags.
FARPROC KernelFunction(const char *name)
{
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    return kernel ? GetProcAddress(kernel, name) : nullptr;
}

}  // namespace

void RestrictLibrarySearch()
{
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI *)(DWORD);
    auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void *>(KernelFunction("SetDefaultDllDirectories")));
    if (setDefault)
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Takes the current folder out of the search order everywhere else.
    SetDllDirectoryA("");
}

HMODULE LoadSystemLibrary(const char *name)
{
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    if (FAILED(StringCchCatA(path, MAX_PATH, "\\")) || FAILED(StringCchCatA(path, MAX_PATH, name)))
        return nullptr;
    return LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE LoadComponentLibrary(const wchar_t *path)
{
    // Once the default search is restricted, LOAD_WITH_ALTERED_SEARCH_PATH no
    // longer promises the component's own folder; these flags do. The
    // application folder (which LOAD_LIBRARY_SEARCH_DEFAULT_DIRS would add) is
    // where a downloaded installer sits, so it stays out.
    if (KernelFunction("AddDllDirectory"))
        return LoadLibraryExW(path, nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without the update nothing was restricted, and the altered search path
    // starts at the component's folder.
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace plugsetup
