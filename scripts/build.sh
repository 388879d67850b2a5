#!/usr/bin/env bash
# Builds the project's trees, each with Ninja under build/:
#   build.sh               every tree: native (portable logic, host tools,
#                          tests, benchmarks), fuzz (the payload's fuzz targets,
#                          built with clang), win32 (tvdesk.exe, plugsetup.exe,
#                          purgix.dll and their tests: the product) and win64
#                          (the same sources for x86_64, which machines without
#                          32-bit support test). Both Windows trees are built
#                          every time so that neither can rot.
#   build.sh viewer TREE   only tvdesk.exe of TREE (win32 or win64) and the
#                          host tools its tree needs: what run.sh starts.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"

# A Windows tree runs these native tools while it builds (payload, icons);
# configuring it checks that they exist.
HOST_TOOLS=(mergepack make-icon)

configure_native() {
  cmake -S "$TOP" -B "$BUILD_ROOT/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
}

configure_windows() {
  local tree="$1" toolchain
  case "$tree" in
    win32) toolchain=mingw-i686 ;;
    win64) toolchain=mingw-x86_64 ;;
    *) echo "build.sh: unknown Windows tree '$tree' (win32 or win64)" >&2; return 1 ;;
  esac
  cmake -S "$TOP" -B "$BUILD_ROOT/$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/$toolchain.cmake" \
    -DHOST_TOOLS_DIR="$BUILD_ROOT/native/tools" -DFFMPEG_JOBS="$JOBS" >/dev/null
}

case "${1:-all}" in
  all)
    configure_native
    cmake --build "$BUILD_ROOT/native" -j "$JOBS"
    cmake -S "$TOP/fuzz" -B "$BUILD_ROOT/fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$BUILD_ROOT/fuzz" -j "$JOBS"
    for tree in win32 win64; do
      configure_windows "$tree"
      cmake --build "$BUILD_ROOT/$tree" -j "$JOBS"
    done ;;
  viewer)
    tree="${2:?build.sh viewer needs a tree: win32 or win64}"
    configure_native
    cmake --build "$BUILD_ROOT/native" -j "$JOBS" --target "${HOST_TOOLS[@]}"
    configure_windows "$tree"
    cmake --build "$BUILD_ROOT/$tree" -j "$JOBS" --target tvdesk ;;
  *)
    echo "build.sh: unknown argument '$1' (none, or: viewer win32|win64)" >&2
    exit 2 ;;
esac
