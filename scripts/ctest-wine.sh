#!/usr/bin/env bash
# Runs CTest in one Windows build tree with its Wine prefix, the virtual
# display and a persistent wineserver set up:
#   scripts/ctest-wine.sh build/win64 [ctest args...]
set -uo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TOP
tree="$1"
shift
export BUILD_ROOT="${BUILD_ROOT:-$(cd "$tree/.." && pwd)}"
# shellcheck source=wine-env.sh
. "$TOP/scripts/wine-env.sh"
TVDESK_WINDOWS_TREE="$(basename "$tree")" wine_select_tree ctest-wine.sh || exit 1
trap wine_env_stop EXIT
wine_env_start || exit 1
mkdir -p "$BUILD_ROOT/artifacts"
export TVDESK_ARTIFACTS="$BUILD_ROOT/artifacts"
cd "$tree" && ctest --output-on-failure "$@" </dev/null
