// The self-registration entries every demo component exports.
#include <windows.h>

#include <olectl.h>

#include "com_server.h"

namespace {

// The path this module was loaded from; false when it does not fit.
bool ModulePath(char (&path)[MAX_PATH])
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&ModulePath), &module))
        return false;
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return length != 0 && length < MAX_PATH;
}

} // namespace

STDAPI DllRegisterServer(void)
{
    char path[MAX_PATH];
    if (!ModulePath(path))
        return SELFREG_E_CLASS;
    if (kComServer.checkReady != nullptr) {
        HRESULT ready = kComServer.checkReady();
        if (FAILED(ready))
            return ready;
    }
    return RegisterComServer(kComServer, path);
}

STDAPI DllUnregisterServer(void)
{
    return UnregisterComServer(kComServer);
}

// The demo classes are registered only; none can be created.
STDAPI DllGetClassObject(REFCLSID, REFIID, LPVOID *object)
{
    if (object != nullptr)
        *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow(void)
{
    return S_OK;
}
