#include "command_line_list.h"

#include <windows.h>

#include <shellapi.h>

#include "local_memory.h"
#include "viewer_settings.h"

namespace tvdesk {

std::wstring ListFromCommandLine(const wchar_t *commandLine)
{
    if (!commandLine || !*commandLine)
        return std::wstring();
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(commandLine, &count);
    win32::UniqueHandle<win32::LocalMemoryTraits> owner(reinterpret_cast<HLOCAL>(arguments));
    if (!arguments || count < 2)
        return std::wstring();
    std::wstring list = arguments[1];
    return list.size() <= kMostSettingChars ? list : std::wstring();
}

}  // namespace tvdesk
