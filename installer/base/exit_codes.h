// The exit codes of a silent run; an ordinary run always ends with 0.
#pragma once

namespace plugsetup {

inline constexpr int kExitSuccess = 0;
// The value 1 is not assigned here.
inline constexpr int kExitInstallFailed = 2;
inline constexpr int kExitUninstallIncomplete = 3;
inline constexpr int kExitPayloadRefused = 4;
// Also returned when the requested log cannot be made.
inline constexpr int kExitBadCommandLine = 5;
inline constexpr int kExitRunInProgress = 6;

struct ExitCodeMeaning {
    int code;
    const wchar_t *meaning;
};

// Each short enough for one line of the /? box.
inline constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {kExitSuccess, L"success"},
    {kExitInstallFailed, L"install failed and rolled back"},
    {kExitUninstallIncomplete, L"uninstall incomplete"},
    {kExitPayloadRefused, L"the payload was refused"},
    {kExitBadCommandLine, L"bad command line"},
    {kExitRunInProgress, L"another run holds the installation"},
};

}  // namespace plugsetup
