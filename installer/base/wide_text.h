// Conversions between the wide text of the system calls and the byte texts
// of the catalogue (process code page), the container (code page 936) and
// the log (UTF-8).
#pragma once

#include <windows.h>

#include <string>

// Every character converted; one the code page cannot hold becomes U+FFFD.
std::wstring WideFrom(const char *text, UINT codePage);
std::string Utf8From(const std::wstring &text);
