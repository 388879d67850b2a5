// Driving plugsetup.exe as a user would, from a test in the same Wine
// prefix and display: start it, find its windows, read their texts, press
// their buttons, and wait for it to end.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"

// Top-level windows of the process with the dialog class "#32770".
std::vector<HWND> ProcessDialogs(DWORD processId);
// A message box: a dialog holding the static text 0xFFFF.
bool IsMessageBox(HWND window);
// The first window of the process that `accept` takes, or null after the
// time or once the process has ended without one.
HWND WaitForWindow(DWORD processId, const std::function<bool(HWND)> &accept, DWORD timeoutMs);
HWND WaitForMainDialog(DWORD processId, DWORD timeoutMs);
HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs);

std::wstring WindowText(HWND window);
std::wstring ItemText(HWND dialog, int id);
// The message box's text.
std::wstring MessageBoxText(HWND box);
// Presses a button of a dialog by its id, as a click would.
void PressButton(HWND dialog, int id);
// Presses a button of a message box and waits for the box to close, so that
// nothing later takes the closing box for a new one.
bool AnswerBox(HWND box, int id, DWORD timeoutMs);

// How long a whole install or uninstall run may take under Wine.
constexpr DWORD kRunMs = 30000;
// How long a program may take to show a window on a loaded machine; a wait
// for one ends early when the program ends.
constexpr DWORD kWindowMs = kRunMs;
// How long a self-removal may run on after its installer ended.
constexpr DWORD kSelfRemovalMs = 60000;

// Waits for the process to end, answering every message box it shows with
// its first button, each box closed before the next is looked for; returns
// the texts of the boxes answered, and in `end` how the wait came out.
std::vector<std::wstring> AnswerBoxesUntilExit(ChildProcess &child, DWORD timeoutMs, ProcessEnd *end);

std::string Narrow(const std::wstring &text);

// Waits, each by its handle, for the system's rundll32 hosts still running in
// the prefix (a self-removal runs in one after its installer ends); false
// when one still runs after the time.
bool WaitForSelfRemovalHosts(DWORD timeoutMs);

// A unique scratch folder below `root`, removed with its content on destruction.
class ScratchFolderBelow {
public:
    explicit ScratchFolderBelow(const std::string &root);
    ~ScratchFolderBelow();
    ScratchFolderBelow(const ScratchFolderBelow &) = delete;
    ScratchFolderBelow &operator=(const ScratchFolderBelow &) = delete;
    // Ends in a backslash.
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// Names of the files directly in `folder` (ending in a backslash).
std::vector<std::string> FilesIn(const std::string &folder);
bool ReadWholeFile(const std::string &path, std::string &bytes);
bool WriteWholeFile(const std::string &path, const std::string &bytes);
// Each file directly in `folder` (ending in a backslash) as "name=bytes".
std::vector<std::string> FolderContent(const std::string &folder);

// A file outside the installation, which a link in our places could reach.
struct OutsideFile {
    std::string path;
    std::string bytes;
    DWORD attributes;
    // Its bytes and attributes are as made.
    void ExpectUntouched() const;
};
OutsideFile MakeOutsideFile(const std::string &path, bool readOnly);
