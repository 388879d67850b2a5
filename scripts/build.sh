#!/usr/bin/env bash
# Builds the four trees, each with Ninja under build/: native (portable logic,
# host tools, tests, benchmarks), fuzz (the payload's fuzz targets, built with
# clang), win32 (tvdesk.exe, plugsetup.exe, purgix.dll and their tests: the
# product) and win64 (the same sources for x86_64, which machines without
# 32-bit support test). Both Windows trees are built every time so that
# neither can rot.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"

cmake -S "$TOP" -B "$BUILD_ROOT/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_ROOT/native" -j "$JOBS"

cmake -S "$TOP/fuzz" -B "$BUILD_ROOT/fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD_ROOT/fuzz" -j "$JOBS"

# A Windows tree packs its payload with the native host tool.
for toolchain in win32:mingw-i686 win64:mingw-x86_64; do
  tree="${toolchain%%:*}"
  cmake -S "$TOP" -B "$BUILD_ROOT/$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/${toolchain#*:}.cmake" \
    -DHOST_TOOLS_DIR="$BUILD_ROOT/native/tools" >/dev/null
  cmake --build "$BUILD_ROOT/$tree" -j "$JOBS"
done
