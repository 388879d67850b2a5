#include "running_program.h"

#include <windows.h>

namespace plugsetup {

namespace {

// One per process, as the file is: written by the thread that moves it.
std::wstring &MovedProgramFile()
{
    static std::wstring moved;
    return moved;
}

}  // namespace

std::wstring RunningProgramPath()
{
    wchar_t program[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    return length > 0 && length < MAX_PATH ? program : L"";
}

void NoteProgramMoved(const std::wstring &path)
{
    if (path.size() < MAX_PATH)
        MovedProgramFile() = path;
}

std::wstring ProgramFileNow()
{
    return MovedProgramFile().empty() ? RunningProgramPath() : MovedProgramFile();
}

}  // namespace plugsetup
