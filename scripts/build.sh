#!/usr/bin/env bash
# Builds both trees: the native one (portable logic, host tools, tests,
# benchmarks) and the Win32 one (tvdesk.exe, plugsetup.exe, purgix.dll and
# their tests), each with Ninja under build/.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"

cmake -S "$TOP" -B "$BUILD_ROOT/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_ROOT/native" -j "$JOBS"

# The Win32 tree packs its payload with the native host tool.
cmake -S "$TOP" -B "$BUILD_ROOT/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-i686.cmake" \
  -DHOST_TOOLS_DIR="$BUILD_ROOT/native/tools" >/dev/null
cmake --build "$BUILD_ROOT/win32" -j "$JOBS"
