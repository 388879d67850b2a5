// How long tvdesk.exe takes from its start to a visible main window, and
// then to waiting for input: each run starts the program, times both, closes
// it and waits for it to end. Prints each run and the figures over all runs.
//   tvdesk_start_bench [runs] [path of tvdesk.exe]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "element_ids.h"

namespace {

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisibleMain(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    if (owner != search->processId || !IsWindowVisible(window) || GetClassNameW(window, name, 64) == 0 ||
        std::wstring(name) != tvdesk::kMainWindowClass)
        return TRUE;
    search->found = window;
    return FALSE;
}

// The build names the program by its build-machine path: a Unix one is
// reached through Wine's drive Z:.
std::wstring ProgramPath(std::wstring path)
{
    if (path.empty() || path[0] != L'/')
        return path;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return L"Z:" + path;
}

double Milliseconds(const LARGE_INTEGER &from, const LARGE_INTEGER &to, const LARGE_INTEGER &frequency)
{
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Run {
    double visible;
    double idle;
};

// One start; false when the window never showed within 30 seconds.
bool StartOnce(const std::wstring &program, Run &run)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    Search search = {process.dwProcessId, nullptr};
    const DWORD began = GetTickCount();
    while (!search.found && GetTickCount() - began < 30000) {
        EnumWindows(FindVisibleMain, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(1);
    }
    QueryPerformanceCounter(&now);
    run.visible = Milliseconds(start, now, frequency);
    WaitForInputIdle(process.hProcess, 30000);
    QueryPerformanceCounter(&now);
    run.idle = Milliseconds(start, now, frequency);
    if (search.found)
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return search.found != nullptr;
}

void Print(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    std::printf("%-22s min %8.1f ms  median %8.1f ms  mean %8.1f ms  max %8.1f ms\n", what, values.front(),
                values[values.size() / 2], mean, values.back());
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 10;
    const std::wstring program = ProgramPath(argc > 2 ? argv[2] : TVDESK_EXE_PATH);
    std::vector<double> visible, idle;
    for (int i = 0; i < runs; ++i) {
        Run run = {};
        if (!StartOnce(program, run)) {
            std::fprintf(stderr, "run %d: no window from %ls\n", i + 1, program.c_str());
            return 1;
        }
        std::printf("run %2d: visible %8.1f ms, waiting for input %8.1f ms\n", i + 1, run.visible, run.idle);
        visible.push_back(run.visible);
        idle.push_back(run.idle);
    }
    Print("start to visible", visible);
    Print("start to input idle", idle);
    return 0;
}
