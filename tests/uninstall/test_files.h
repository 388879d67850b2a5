// Scratch folders, files and child processes for the uninstall tests.
#pragma once

#include <windows.h>

#include <string>

#include "child_process.h"

// A uniquely named folder below `parent` (the temporary folder when empty),
// removed with everything inside it when the owner ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string &stem, const std::string &parent = "");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// An ANSI path of the tests in the form the uninstaller's wide calls take.
std::wstring Wide(const std::string &path);

void MakeFolder(const std::string &path);
void MakeFile(const std::string &path, const std::string &content = "x");
bool Exists(const std::string &path);
bool IsFolder(const std::string &path);
void CopyFileOrFail(const std::string &from, const std::string &to);
// Removes a folder tree, read-only files and links included, without
// following links.
void RemoveAll(const std::string &path);
// Polls for up to `timeoutMs` until `path` no longer exists.
bool WaitUntilGone(const std::string &path, DWORD timeoutMs);
// The application-data, desktop and temporary folders of the current user.
std::string SpecialFolder(int csidl);
std::string TempFolder();

// Polls for up to `timeoutMs` for a top-level window with this title.
HWND WaitForWindow(const char *title, DWORD timeoutMs);
