// Test driver for tvdesk.exe under Wine: starts the program, finds its main
// window and elements, presses buttons, drives its pop-up menus, types on the
// keyboard, reads texts.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "setting_guard.h"

class TvdeskProcess {
public:
    TvdeskProcess() = default;
    ~TvdeskProcess();
    TvdeskProcess(const TvdeskProcess &) = delete;
    TvdeskProcess &operator=(const TvdeskProcess &) = delete;

    // Starts the program (with `arguments` after its name) and waits for its
    // main window; false on failure.
    bool Start(const std::string &exeUnixPath, const std::wstring &arguments = L"");
    // Starts the program without waiting for anything (a second start).
    bool Launch(const std::string &exeUnixPath, const std::wstring &arguments = L"");
    HWND window() const { return window_; }
    HANDLE process() const { return process_.hProcess; }

    HWND Element(int id) const;
    std::wstring Text(int id) const;
    bool Visible(int id) const;
    // Presses a button and returns when its command has run.
    void Click(int id) const;
    // Presses a button whose command pops up a menu; returns the menu window.
    HWND ClickForMenu(int id) const;
    // Presses the left mouse button on a label; returns the menu it pops up.
    HWND PressForMenu(int id) const;
    // Chooses the entry at `index` (0-based) of an open pop-up menu with the keyboard.
    void ChooseMenuEntry(HWND menu, int index) const;
    // Types keys into the window through the X server, as a keyboard would:
    // `keys` are X key names separated by blanks ("Tab", "1 2", "Next",
    // "Escape"), `delayMs` apart. Returns once the keys are on their way;
    // wait for their effect.
    bool PressKeys(const std::string &keys, int delayMs = 50) const;
    // The pop-up menu the program shows, waited for; null when none comes.
    HWND ShownMenu() const;
    // The window that has the keyboard focus in the program, or null.
    HWND Focus() const;
    // The date box's date, read through the program's own memory.
    bool DateBoxTime(int id, SYSTEMTIME &time) const;
    // Waits until the process has ended; its exit code, or -1 on timeout.
    long WaitForExit(DWORD milliseconds) const;

private:
    HWND WaitForMenuWindow() const;

    // What the program remembers for its next run, put back once it has
    // ended, so that no test starts where another left the window.
    std::vector<std::unique_ptr<SettingGuard>> remembered_;
    PROCESS_INFORMATION process_ = {};
    mutable DWORD keysDoneAt_ = 0;  // when the last keys typed have surely been released
    HWND window_ = nullptr;
};

// Polls `condition` every 20 ms until it holds or `milliseconds` have passed.
bool WaitUntil(const std::function<bool()> &condition, DWORD milliseconds);

enum class TopWindowState { Visible, Any };

// A top-level window of a process by its class: by default a visible one.
HWND FindTopWindow(DWORD processId, const wchar_t *className, TopWindowState state = TopWindowState::Visible);
