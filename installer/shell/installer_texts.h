// Texts that never pass through the catalogue.
#pragma once

inline constexpr char kInstallerCaption[] = "QTVN Player Installer V1.0";
// The worker's message for a path that cannot be made, also shown when the
// target folder itself does not fit a path buffer.
inline constexpr char kCreateDataFileFailed[] = "Fail to create data file, extracting process aborted!";
