// Removing what the installer and the desktop client placed on the machine.
#pragma once

#include "run_callback.h"
#include "run_failure.h"
#include "run_log.h"

#include <windows.h>

#include <string>

namespace plugsetup {

// How the uninstall's steps ended: an exception part-way (no memory for a
// text, say) ends them without an outcome to tell.
enum class UninstallEnd { Complete, Incomplete, EndedPartWay };
// Every step of the uninstall; the caller tells the outcome, once the
// uninstall entry is gone too.
UninstallEnd RunUninstall(const std::wstring &playerControl, RunCallback &callback, RunLog &log);
// Every step of the uninstall but the outcome message, with the per-user
// folders below `baseFolder`, each step moving the callback's bar; true when
// the uninstall is complete. An empty base folder removes nothing relative
// to the current folder and makes the uninstall incomplete.
bool UninstallSteps(const std::wstring &playerControl, const std::wstring &baseFolder, RunCallback &callback,
                    RunLog &log);

// How the tree removal treats what it meets. A link is known by the reparse
// bit alone: a link that points to a folder need not carry the folder bit.
enum class TreeEntryKind { Link, Folder, File };
TreeEntryKind KindOfTreeEntry(DWORD attributes);
// Succeeded when the folder (no trailing backslash) is gone or never existed
// and everything inside it could be deleted; a folder that is there but
// cannot be listed is not gone. A failure names the first entry that stayed
// and the system's error for it. Read-only files and folders of the tree lose the
// attribute and go. Links (junctions, symbolic links) are removed themselves
// and never followed: what they point to keeps its contents and attributes.
// Every name is walked in its wide form, as it stands on the disk.
RunFailure DeleteTree(const wchar_t *path);

}  // namespace plugsetup
