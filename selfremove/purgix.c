/* purgix: run by rundll32 after an uninstall; deletes the installer's file
   named on its command line, then releases and deletes itself. */
#include <windows.h>

static HMODULE OwnModule;

/* The import table's slots, filled by the loader with the KERNEL32 entry
   points that stay mapped after this image is released. */
extern void *ImportedFreeLibrary __asm__("__imp__FreeLibrary@4");
extern void *ImportedDeleteFileA __asm__("__imp__DeleteFileA@4");
extern void *ImportedExitProcess __asm__("__imp__ExitProcess@4");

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
    /* A path that failed or did not fit is not deleted: a cut-off name could
       be another file's. DeleteFileA of the empty text fails harmlessly. */
    {
        DWORD length = GetModuleFileNameA(OwnModule, ownPath, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            ownPath[0] = '\0';
    }

    /* FreeLibrary returns straight into DeleteFileA(ownPath), which returns
       straight into ExitProcess(0): once the image is unmapped, only system
       code runs. The addresses are the import table's entries (the real
       KERNEL32 entry points), never this image's own jump thunks. */
    __asm__ volatile(
        "pushl $0\n\t"   /* ExitProcess: exit code */
        "pushl $0\n\t"   /* ExitProcess: return address, never used */
        "pushl %0\n\t"   /* DeleteFileA: path */
        "pushl %1\n\t"   /* DeleteFileA returns into ExitProcess */
        "pushl %2\n\t"   /* FreeLibrary: module */
        "pushl %3\n\t"   /* FreeLibrary returns into DeleteFileA */
        "jmp *%4\n\t"
        :
        : "r"(ownPath), "r"(ImportedExitProcess), "r"(OwnModule), "r"(ImportedDeleteFileA),
          "r"(ImportedFreeLibrary)
        : "memory");
    __builtin_unreachable();
}
