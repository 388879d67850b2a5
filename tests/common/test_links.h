// Links made by a test inside the Wine prefix (or by the system where it can
// make them). Wine 8 makes no link with CreateSymbolicLinkW (it reports
// success and makes nothing) nor with FSCTL_SET_REPARSE_POINT (refused), but
// it shows a Unix symbolic link in the prefix: one to a folder as a folder
// reparse point, one to a file as a plain file that resolves elsewhere.
// CreateHardLinkW makes a second name of a file.
#pragma once

#include <string>

bool IsLink(const std::string &path);

// A link to the folder `target`: the system's, or a Unix one made with ln.
bool MakeFolderLink(const std::string &link, const std::string &target);

// A Unix symbolic link to the file `target`, as Wine shows it: a plain file
// by its attributes. False where no Unix link can be made.
bool MakeUnixFileLink(const std::string &link, const std::string &target);

// Removes a Unix link made above as a link, with the system's rm: no
// Windows call removes it without reaching what it leads to.
bool RemoveUnixLink(const std::string &link);
