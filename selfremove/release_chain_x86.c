/* x86: FreeLibrary returns straight into DeleteFileA(ownPath), which returns
   straight into ExitProcess(0). Arguments travel on the stack, so the three
   call frames are laid out before FreeLibrary is entered by a jump. */
#include "release_chain.h"

/* The import table's slots, filled by the loader with the KERNEL32 entry
   points that stay mapped after this image is released. */
extern void *ImportedFreeLibrary __asm__("__imp__FreeLibrary@4");
extern void *ImportedDeleteFileA __asm__("__imp__DeleteFileA@4");
extern void *ImportedExitProcess __asm__("__imp__ExitProcess@4");

void ReleaseDeleteAndExit(HMODULE module, const char *ownPath)
{
    /* The addresses are the import table's entries (the real KERNEL32 entry
       points), never this image's own jump thunks. */
    __asm__ volatile(
        "pushl $0\n\t"   /* ExitProcess: exit code */
        "pushl $0\n\t"   /* ExitProcess: return address, never used */
        "pushl %0\n\t"   /* DeleteFileA: path */
        "pushl %1\n\t"   /* DeleteFileA returns into ExitProcess */
        "pushl %2\n\t"   /* FreeLibrary: module */
        "pushl %3\n\t"   /* FreeLibrary returns into DeleteFileA */
        "jmp *%4\n\t"
        :
        : "r"(ownPath), "r"(ImportedExitProcess), "r"(module), "r"(ImportedDeleteFileA),
          "r"(ImportedFreeLibrary)
        : "memory");
    __builtin_unreachable();
}
