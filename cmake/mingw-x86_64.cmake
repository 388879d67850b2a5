# Cross toolchain: the same sources for 64-bit Windows, for machines that
# cannot execute 32-bit code. Its programs run under the 64-bit Wine loader:
# /usr/bin/wine prefers the 32-bit one whenever wine32 is installed.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(MINGW_WINE_LOADER /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
