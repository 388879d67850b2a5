#include "registration_report.h"

#include "installer_texts.h"
#include "local_memory.h"
#include "resource_ids.h"

#include <strsafe.h>

namespace plugsetup {

namespace {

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

void ReportRegistrationError(HWND owner, HINSTANCE resources, HRESULT result)
{
    char buffer[64];
    int length = LoadStringA(resources, IDS_REGISTER_ERROR, buffer, sizeof buffer);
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
