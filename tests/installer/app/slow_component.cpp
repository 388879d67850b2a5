// A self-registering component whose registration takes seconds and
// registers nothing: a run reaches it and waits there long enough to be
// stopped in the middle of its registrations.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer()
{
    Sleep(5000);
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllUnregisterServer()
{
    return S_OK;
}
