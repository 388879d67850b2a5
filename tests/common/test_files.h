// Scratch folders, files, text conversion and windows shared by the tests
// of the installer and of the self-removal library.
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

// Text of the tests in the form the wide calls take (by default from the
// process code page, as the ANSI calls read it).
std::wstring Widen(const std::string &text, UINT codePage = CP_ACP);

void MakeFolder(const std::string &path);
void MakeFile(const std::string &path, const std::string &content = "x");
bool Exists(const std::string &path);
bool IsFolder(const std::string &path);
void CopyFileOrFail(const std::string &from, const std::string &to);
// Removes a file or a folder tree (a trailing backslash allowed), read-only
// files and links included, without following links; every name is walked
// in its wide form.
void RemoveTree(const std::string &path);
// Polls for up to `timeoutMs` until `path` no longer exists.
bool WaitUntilGone(const std::string &path, DWORD timeoutMs);
// The application-data, desktop and temporary folders of the current user;
// the temporary one ends in a backslash.
std::string SpecialFolder(int csidl);
std::string TempFolder();

// Polls for up to `timeoutMs` for a top-level window with this title.
HWND WaitForWindow(const char *title, DWORD timeoutMs);
