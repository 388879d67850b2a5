/*
 * Loads a component and calls its self-registration entry while HKEY_CLASSES_ROOT is redirected to
 * the current user's classes. The redirection lasts as long as a PerUserClasses object, which
 * RegisterComponent keeps around both the loading and the call.
 */
#include "component_registration.h"

#include "system_handles.h"
#include "system_library.h"

#include <objbase.h>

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
        // Only an override that took effect is undone; the null key gives the root its ordinary
        // meaning back.
        if (overridden_)
            RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    }
    PerUserClasses(const PerUserClasses &) = delete;
    PerUserClasses &operator=(const PerUserClasses &) = delete;

private:
    win32::RegistryKeyOwner classes_;
    bool overridden_ = false;
};

}  // namespace

HRESULT ToHResult(DWORD code)
{
    if (code == 0)
        return S_OK;
    // Error 126 (0x7E) becomes 0x8007007E; bits above the low sixteen are dropped.
    return HRESULT((code & 0xFFFF) | 0x80070000u);
}

HRESULT RegisterComponent(const wchar_t *path, BOOL unregister)
{
    // Only the low byte counts: 1 unregisters, 0x100 registers.
    const char *entryName = (unregister & 0xFF) ? "DllUnregisterServer" : "DllRegisterServer";
    CoInitialize(nullptr);
    HRESULT result;
    {
        // Declared before the library, so destroyed after it; the inner block ends both before
        // CoUninitialize.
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

}  // namespace plugsetup
