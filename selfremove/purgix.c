/* purgix: run by rundll32 after an uninstall; deletes the installer's file
   named on its command line, then releases and deletes itself. */
#include <windows.h>

static HMODULE OwnModule;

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

    /* Give the installer time to end and release its file. */
    Sleep(800);
    DeleteFileA(commandLine);
    GetModuleFileNameA(OwnModule, ownPath, MAX_PATH);

    /* FreeLibrary returns straight into DeleteFileA(ownPath), which returns
       straight into ExitProcess(0): once the image is unmapped, only system
       code runs. The addresses are read from the import table, not taken
       from this image's import thunks. */
    {
        void *freeLibrary = (void *)FreeLibrary;
        void *deleteFile = (void *)DeleteFileA;
        void *exitProcess = (void *)ExitProcess;
        __asm__ volatile(
            "pushl $0\n\t"   /* ExitProcess: exit code */
            "pushl $0\n\t"   /* ExitProcess: return address, never used */
            "pushl %0\n\t"   /* DeleteFileA: path */
            "pushl %1\n\t"   /* DeleteFileA returns into ExitProcess */
            "pushl %2\n\t"   /* FreeLibrary: module */
            "pushl %3\n\t"   /* FreeLibrary returns into DeleteFileA */
            "jmp *%4\n\t"
            :
            : "r"(ownPath), "r"(exitProcess), "r"(OwnModule), "r"(deleteFile), "r"(freeLibrary)
            : "memory");
    }
    __builtin_unreachable();
}
