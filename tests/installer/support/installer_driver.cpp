#include "installer_driver.h"

#include <gtest/gtest.h>

#include "system_handles.h"

#include <tlhelp32.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr DWORD kPollMs = 20;

struct EnumState {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM parameter)
{
    // EnumWindows hands the pointer through and returns only after the last callback, so
    // ProcessDialogs can keep the state on its stack.
    auto *state = reinterpret_cast<EnumState *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    // #32770 is the window class of dialogs, message boxes included. Returning TRUE in every case
    // keeps the enumeration going, so all matches are collected.
    if (owner == state->processId && std::string(className) == "#32770" && IsWindowVisible(window))
        state->windows.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ProcessDialogs(DWORD processId)
{
    EnumState state{processId, {}};
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&state));
    return state.windows;
}

// Windows gives the text of a message box the id 0xFFFF. The second test keeps out the window that
// WaitForMainDialog looks for, so no window passes as both.
bool IsMessageBox(HWND window)
{
    return GetDlgItem(window, 0xFFFF) != nullptr && GetDlgItem(window, 1200) == nullptr;
}

HWND WaitForWindow(DWORD processId, const std::function<bool(HWND)> &accept, DWORD timeoutMs)
{
    // Between looks the process itself is waited for: once it has ended, no
    // window of it can come any more.
    win32::KernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    DWORD start = GetTickCount();
    for (;;) {
        // The windows come before the clock, so even a timeout of 0 gets one look.
        for (HWND window : ProcessDialogs(processId)) {
            if (accept(window))
                return window;
        }
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return nullptr;
        // The last pause is cut to the time left: after 990 of 1000 ms it is 10 ms, not 20.
        DWORD pause = std::min(kPollMs, timeoutMs - elapsed);
        // Without a handle the end of the process goes unnoticed, and a search that finds nothing
        // lasts until the timeout.
        if (!process) {
            Sleep(pause);
        } else if (WaitForSingleObject(process.get(), pause) == WAIT_OBJECT_0) {
            for (HWND window : ProcessDialogs(processId)) {
                if (accept(window))
                    return window;
            }
            return nullptr;
        }
    }
}

HWND WaitForMainDialog(DWORD processId, DWORD timeoutMs)
{
    return WaitForWindow(processId, [](HWND window) { return GetDlgItem(window, 1200) != nullptr; }, timeoutMs);
}

HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs)
{
    return WaitForWindow(processId, IsMessageBox, timeoutMs);
}

std::wstring WindowText(HWND window)
{
    wchar_t text[1024] = L"";
    DWORD_PTR length = 0;
    // GetWindowText does not fetch the text of a control in another process, but WM_GETTEXT does.
    // The size counts characters, not bytes. The time limit keeps a hung window from blocking the
    // caller; it gives an empty text.
    if (!SendMessageTimeoutW(window, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 2000, &length))
        return std::wstring();
    return text;
}

std::wstring ItemText(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? WindowText(item) : std::wstring();
}

std::wstring MessageBoxText(HWND box)
{
    return ItemText(box, 0xFFFF);
}

void PressButton(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    // Posted and not sent: if the click opens another box, a sender would be held until that one
    // closes.
    if (button)
        PostMessageW(button, BM_CLICK, 0, 0);
}

// Success means that the box is gone or hidden, not that the click arrived. If there is no item
// `id`, nothing is pressed and the box is merely waited for.
bool AnswerBox(HWND box, int id, DWORD timeoutMs)
{
    PressButton(box, id);
    DWORD start = GetTickCount();
    while (IsWindow(box) && IsWindowVisible(box)) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

// Presses the first button of each message box, whatever it says, and returns the texts in the
// order they were found. `end` must not be null. A process that outlasts the timeout is left
// running and reported as StillRunning.
std::vector<std::wstring> AnswerBoxesUntilExit(ChildProcess &child, DWORD timeoutMs, ProcessEnd *end)
{
    std::vector<std::wstring> texts;
    std::vector<HWND> answered;
    DWORD start = GetTickCount();
    for (;;) {
        DWORD elapsed = GetTickCount() - start;
        // Held at 0 once the time is up, as the unsigned difference would wrap. The process then
        // gets one more check without waiting before the loop ends.
        DWORD left = elapsed < timeoutMs ? timeoutMs - elapsed : 0;
        *end = child.WaitForExit(std::min(kPollMs, left));
        if (end->state != ProcessEnd::State::StillRunning || left == 0)
            break;
        for (HWND window : ProcessDialogs(child.id())) {
            // A box that stays open after its button was pressed would otherwise be recorded again
            // in each round.
            if (!IsMessageBox(window) || std::count(answered.begin(), answered.end(), window))
                continue;
            answered.push_back(window);
            // Read before the press, since the text goes with the box.
            texts.push_back(MessageBoxText(window));
            HWND button = FindWindowExA(window, nullptr, "Button", nullptr);
            if (button) {
                elapsed = GetTickCount() - start;
                AnswerBox(window, GetDlgCtrlID(button), elapsed < timeoutMs ? timeoutMs - elapsed : 0);
            }
        }
    }
    // The last wait covered at most kPollMs, so the time of the whole loop is put in its place.
    if (end->state == ProcessEnd::State::StillRunning)
        end->waitedMs = GetTickCount() - start;
    return texts;
}

std::string Narrow(const std::wstring &text)
{
    // This call only measures. As the length is passed, no terminator is counted, and an empty
    // text gives 0 and skips the second call. Characters that the ANSI code page lacks are
    // replaced by others.
    int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size_t(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), int(text.size()), &narrow[0], length, nullptr, nullptr);
    return narrow;
}

namespace {

// Handles of the rundll32 processes running now.
std::vector<win32::KernelHandle> SelfRemovalHosts()
{
    std::vector<win32::KernelHandle> hosts;
    win32::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return hosts;
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless the size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        if (lstrcmpiW(entry.szExeFile, L"rundll32.exe") != 0)
            continue;
        // SYNCHRONIZE is all that waiting needs. A process that cannot be opened is passed over.
        win32::KernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID));
        if (process)
            hosts.push_back(std::move(process));
    }
    return hosts;
}

}  // namespace

// The hosts are listed once, so one that starts later is not waited for, and a rundll32 started by
// another program counts as well. They share one deadline: if the first takes 3000 of 5000 ms,
// 2000 are left for the rest. With no host the answer is true at once.
bool WaitForSelfRemovalHosts(DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (const win32::KernelHandle &host : SelfRemovalHosts()) {
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs || WaitForSingleObject(host.get(), timeoutMs - elapsed) != WAIT_OBJECT_0)
            return false;
    }
    return true;
}

ScratchFolderBelow::ScratchFolderBelow(const std::string &root)
{
    // The counter tells apart folders made within one tick, the process id those of programs
    // running side by side.
    static unsigned counter = 0;
    std::ostringstream name;
    name << root << (root.empty() || root.back() == '\\' ? "" : "\\") << "scratch-" << GetCurrentProcessId() << "-"
         << GetTickCount() << "-" << ++counter << "\\";
    path_ = name.str();
    // Makes only the last level, so `root` has to exist already.
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolderBelow::~ScratchFolderBelow()
{
    RemoveTree(path_);
}

std::vector<std::string> FilesIn(const std::string &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // `folder` must end in a backslash, since the pattern is just appended. A missing folder gives
    // an empty list, the same as one without files.
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The search order depends on the file system; sorted names can be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadWholeFile(const std::string &path, std::string &bytes)
{
    // Binary mode keeps line ends and the byte 0x1A as they are.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteWholeFile(const std::string &path, const std::string &bytes)
{
    // An existing file is emptied first, so nothing of a longer old content remains.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closed here, so that a write the close fails to flush counts, and the
    // file is whole and released before anyone runs or reads it.
    out.close();
    return !out.fail();
}

std::vector<std::string> FolderContent(const std::string &folder)
{
    std::vector<std::string> content;
    for (const std::string &name : FilesIn(folder)) {
        std::string bytes;
        ReadWholeFile(folder + name, bytes);
        content.push_back(name + "=" + bytes);
    }
    return content;
}

OutsideFile MakeOutsideFile(const std::string &path, bool readOnly)
{
    const std::string bytes = "the user's " + path;
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    if (readOnly) {
        EXPECT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    return {path, bytes, GetFileAttributesA(path.c_str())};
}

void OutsideFile::ExpectUntouched() const
{
    std::string now;
    EXPECT_TRUE(ReadWholeFile(path, now)) << path;
    EXPECT_EQ(now, bytes) << path;
    EXPECT_EQ(GetFileAttributesA(path.c_str()), attributes) << path;
}
