/*
 * Joins a failed step's parts into one log line, leaving out an empty path and a zero error code.
 */
#include "run_failure.h"

namespace plugsetup {

std::wstring RunFailure::Text() const
{
    std::wstring text = what;
    if (!path.empty())
        text += L" " + path;
    if (error != ERROR_SUCCESS)
        text += L" (error " + std::to_wstring(error) + L")";
    return text;
}

}  // namespace plugsetup
