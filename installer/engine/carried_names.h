// The container's names as the installer uses them: code page 936 text,
// whatever the system's code page, converted once and strictly to wide text
// and checked again in that form, so that every file call names exactly the
// file the check passed.
#pragma once

#include <windows.h>

#include <string>

#include "merge_data_file.h"

namespace plugsetup {

inline constexpr UINT kContainerCodePage = 936;

// Ok with `wide` holding the name; otherwise why the name cannot be used
// (NameBrokenCharacter when it is not text of code page 936).
MergeCheck WidenCarriedName(const char *name, std::wstring &wide);

}  // namespace plugsetup
