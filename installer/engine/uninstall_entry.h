// The installer's entry in the current user's list of installed programs.
#pragma once

inline constexpr wchar_t kUninstallEntryKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

// Creates or rewrites the entry's seven values for the running program.
void WriteUninstallEntry();
void DeleteUninstallEntry();
