/* purgix: run by rundll32 after an uninstall; deletes the installer's file
   named on its command line, then releases and deletes itself. */
#include "release_chain.h"

static HMODULE OwnModule;

/* The installer starts this host just before it ends, and its file cannot be
   deleted while it runs; how long its end takes depends on the machine's
   load. So the deletion is tried until it succeeds or the file is gone (or
   its name was never valid), with a bound for a file that stays held. */
enum { RetryMs = 100, MostTries = 300 };

static void DeleteInstallerFile(const char *path)
{
    int tries;
    for (tries = 0; tries < MostTries; ++tries) {
        if (DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
            return;
        Sleep(RetryMs);
    }
}

BOOL WINAPI PurgixEntry(HINSTANCE instance, DWORD reason, LPVOID reserved);
void WINAPI MagicDel(HWND window, HINSTANCE instance, LPSTR commandLine, int show);

BOOL WINAPI PurgixEntry(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        OwnModule = instance;
    return TRUE;
}

void WINAPI MagicDel(HWND window, HINSTANCE instance, LPSTR commandLine, int show)
{
    /* Lives on the host's stack, so it outlasts this library's image. */
    char ownPath[MAX_PATH];

    (void)window;
    (void)instance;
    (void)show;

    DeleteInstallerFile(commandLine);
    /* A path that failed or did not fit is not deleted: a cut-off name could
       be another file's. DeleteFileA of the empty text fails harmlessly. */
    {
        DWORD length = GetModuleFileNameA(OwnModule, ownPath, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            ownPath[0] = '\0';
    }
    ReleaseDeleteAndExit(OwnModule, ownPath);
}
