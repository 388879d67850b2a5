// The installer's entry in the current user's list of installed programs.
#pragma once

inline constexpr char kUninstallEntryKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QTVNBox";

// Creates or rewrites the entry's seven values for the running program.
void WriteUninstallEntry();
void DeleteUninstallEntry();
