/*
 * Finds the per-user folder by asking the browser's ieframe.dll at run time and falling back to
 * the application-data folder. An empty string means no answer throughout, which is how one source
 * gives way to the next. GetWritableBaseFolderWide asks the browser only in protected mode, while
 * CopyWritableBaseFolder asks it without that test.
 */
#include "writable_folder.h"

#include "co_task_text.h"
#include "system_handles.h"
#include "system_library.h"

#include <shlobj.h>
#include <strsafe.h>

namespace plugsetup {

namespace {

// FOLDERID_InternetCache.
const GUID kInternetCacheFolder = {0x352481E8, 0x33BE, 0x4251, {0xBA, 0x85, 0x60, 0x07, 0xCA, 0xED, 0xCF, 0x9D}};

using IsProtectedModeFn = HRESULT(WINAPI *)(BOOL *);
using GetWriteableFolderFn = HRESULT(WINAPI *)(REFGUID, LPWSTR *);

// A library that did not load and an export it lacks both give null, so callers test one pointer.
// The pointer is good only while the library stays loaded.
template <typename Fn>
Fn BrowserFunction(const win32::LibraryOwner &library, const char *name)
{
    if (!library.get())
        return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(library.get(), name)));
}

// The browser's writable folder, or empty when the browser gives none.
std::wstring BrowserWritableFolderWide()
{
    win32::LibraryOwner library(LoadSystemLibrary("ieframe.dll"));
    auto getFolder = BrowserFunction<GetWriteableFolderFn>(library, "IEGetWriteableFolderPath");
    if (!getFolder)
        return std::wstring();
    win32::CoTaskText wide;
    // Success with a null text is no answer either: a wstring must not be built from null.
    if (FAILED(getFolder(kInternetCacheFolder, wide.out())) || !wide.get())
        return std::wstring();
    return wide.get();
}

std::wstring ApplicationDataFolderWide()
{
    wchar_t folder[MAX_PATH] = L"";
    // TRUE has the system create the folder if it is missing.
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_APPDATA, TRUE))
        return std::wstring();
    return folder;
}

}  // namespace

bool RunningInProtectedMode()
{
    win32::LibraryOwner library(LoadSystemLibrary("ieframe.dll"));
    auto isProtected = BrowserFunction<IsProtectedModeFn>(library, "IEIsProtectedModeProcess");
    if (!isProtected)
        return false;
    BOOL answer = FALSE;
    HRESULT result = isProtected(&answer);
    // Denied access counts as protected mode, any other failure as not.
    if (FAILED(result))
        return result == E_ACCESSDENIED;
    return answer != FALSE;
}

std::wstring GetWritableBaseFolderWide()
{
    std::wstring folder;
    if (RunningInProtectedMode())
        folder = BrowserWritableFolderWide();
    if (folder.empty())
        folder = ApplicationDataFolderWide();
    return folder;
}

void CopyWritableBaseFolder(DWORD capacity, wchar_t *buffer)
{
    if (capacity == 0)
        return;
    std::wstring folder = BrowserWritableFolderWide();
    // A folder that does not fit counts as no answer.
    if (folder.empty() || folder.size() >= capacity)
        folder = ApplicationDataFolderWide();
    // Strictly less keeps room for the terminating null: 259 characters fit a capacity of 260, 260
    // do not. If neither folder fits, the buffer stays untouched.
    if (folder.size() < capacity)
        StringCchCopyW(buffer, capacity, folder.c_str());
}

}  // namespace plugsetup
