// Screenshots for a person to look at: GDI captures saved as 24-bit BMP files
// in the folder named by TVDESK_ARTIFACTS (a Unix path, reached through Z:).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The Windows path of a file in the artifact folder, or empty when it is unset.
std::wstring ArtifactPath(const char *fileName);

// The pixel format of a capture of `area`: 24-bit rows, bottom row first,
// each padded to four bytes (biSizeImage holds the whole size).
BITMAPINFOHEADER CaptureFormat(const RECT &area);

// Copies a rectangle of a device context in that format; an empty string on
// success, otherwise what failed.
std::string CapturePixels(HDC source, const RECT &area, std::vector<BYTE> &pixels);

// Copies a rectangle of a device context into a BMP file; an empty string on
// success, otherwise what failed.
std::string SaveScreenshot(HDC source, const RECT &area, const std::wstring &path);
