// What made a step of the engine or the uninstaller fail: the step, the
// system's error and the path it worked on. The caller that reports the
// failure logs it, once.
#pragma once

#include <windows.h>

#include <string>

namespace plugsetup {

struct RunFailure {
    // Empty when the step succeeded.
    std::wstring what;
    DWORD error = ERROR_SUCCESS;
    std::wstring path;

    bool failed() const { return !what.empty(); }
    // "what path (error N)" for the log; the parts that are there.
    std::wstring Text() const;
};

// A step that ended well.
inline RunFailure Succeeded()
{
    return RunFailure{};
}

}  // namespace plugsetup
