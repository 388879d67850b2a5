#include "component_registration.h"

#include "dialog_ids.h"
#include "installer_state.h"
#include "installer_texts.h"
#include "local_memory.h"
#include "system_handles.h"
#include "system_library.h"

#include <objbase.h>
#include <strsafe.h>

namespace plugsetup {

namespace {

using RegistrationEntry = HRESULT(STDAPICALLTYPE *)();

// While a component registers, HKEY_CLASSES_ROOT stands for the current
// user's classes: the installer runs as the invoking user and must not need
// rights over the machine-wide classes.
class PerUserClasses {
public:
    PerUserClasses()
    {
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, classes_.out(), nullptr) == ERROR_SUCCESS)
            overridden_ = RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_.get()) == ERROR_SUCCESS;
    }
    ~PerUserClasses()
    {
        if (overridden_)
            RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    }
    PerUserClasses(const PerUserClasses &) = delete;
    PerUserClasses &operator=(const PerUserClasses &) = delete;

private:
    win32::RegistryKeyOwner classes_;
    bool overridden_ = false;
};

void WriteToStandardOutput(const char *text, DWORD length)
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return;
    // An echo for a caller that watches the console: one that cannot take it
    // loses only the echo, never the registration's outcome.
    DWORD written = 0;
    WriteFile(output, text, length, &written, nullptr);
}

}  // namespace

HRESULT ToHResult(DWORD code)
{
    if (code == 0)
        return S_OK;
    return HRESULT((code & 0xFFFF) | 0x80070000u);
}

HRESULT RegisterComponent(HWND, const wchar_t *path, BOOL unregister)
{
    const char *entryName = (unregister & 0xFF) ? "DllUnregisterServer" : "DllRegisterServer";
    CoInitialize(nullptr);
    HRESULT result;
    {
        PerUserClasses classes;
        win32::LibraryOwner library(LoadComponentLibrary(path));
        if (!library.get()) {
            result = ToHResult(GetLastError());
        } else {
            auto entry = reinterpret_cast<RegistrationEntry>(
                reinterpret_cast<void *>(GetProcAddress(library.get(), entryName)));
            result = entry ? entry() : ToHResult(GetLastError());
        }
    }
    CoUninitialize();
    return result;
}

void ReportRegistrationError(HWND owner, HRESULT result)
{
    char buffer[64];
    int length = LoadStringA(Installer.instance, IDS_REGISTER_ERROR, buffer, sizeof buffer);
    if (length > 0)
        WriteToStandardOutput(buffer, DWORD(length));

    char *systemText = nullptr;
    DWORD textLength = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        DWORD(result), 0, reinterpret_cast<char *>(&systemText), 0, nullptr);
    const win32::UniqueHandle<win32::LocalMemoryTraits> systemTextOwner(systemText);
    if (systemText && textLength > 0) {
        WriteToStandardOutput(systemText, textLength);
        MessageBoxA(owner, systemText, kInstallerCaption, MB_OK | MB_ICONINFORMATION);
    } else {
        // "0x" and at most eight digits always fit the 64-byte buffer.
        StringCchPrintfA(buffer, sizeof buffer, "RegDll Error 0x%x ", unsigned(result));
        MessageBoxA(owner, buffer, kInstallerCaption, MB_OK | MB_ICONERROR);
        WriteToStandardOutput(buffer, DWORD(lstrlenA(buffer)));
    }
}

}  // namespace plugsetup
