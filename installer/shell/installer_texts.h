// Texts that never pass through the catalogue.
#pragma once

inline constexpr char kInstallerCaption[] = "QTVN Player Installer V1.0";
