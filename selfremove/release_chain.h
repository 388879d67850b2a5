/* The last step of purgix: release this library's image, delete its file and
   end the host process with exit code 0, with no instruction of the image
   running after the release. One implementation per machine. */
#ifndef PURGIX_RELEASE_CHAIN_H
#define PURGIX_RELEASE_CHAIN_H

#include <windows.h>

/* `ownPath` must live outside the image (the caller's stack). */
__attribute__((noreturn)) void ReleaseDeleteAndExit(HMODULE module, const char *ownPath);

#endif
