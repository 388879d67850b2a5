// Texts that never pass through the catalogue, and two keys of it.
#pragma once

namespace plugsetup {

inline constexpr char kInstallerCaption[] = "QTVN Player Installer V1.0";
// The worker's message for a path that cannot be made, also shown when the
// target folder itself does not fit a path buffer.
inline constexpr wchar_t kCreateDataFileFailed[] = L"Fail to create data file, extracting process aborted!";
inline constexpr wchar_t kInstallerCaptionWide[] = L"QTVN Player Installer V1.0";
// Catalogue keys. An ordinary run goes on without its log.
inline constexpr char kLogNotCreated[] = "The log file cannot be created; the run goes on without it.";
inline constexpr char kRunInProgress[] = "The installer is already running.";
inline constexpr wchar_t kRecoveryIncomplete[] =
    L"An earlier run of this installer was interrupted, and not everything it changed could be put back. The "
    L"previous files that could not be restored are kept in a \"kept-\" folder in the QTVN folder, and the "
    L"run's log names each of them. You can install or uninstall now.";

}  // namespace plugsetup
