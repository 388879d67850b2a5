#!/usr/bin/env bash
# Builds everything and starts tvdesk under Wine, from the Windows tree this
# machine can run. Without a display it runs tvdesk under a virtual one for a
# few seconds and saves a screenshot.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TOP
export BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"

# shellcheck source=wine-env.sh
. "$TOP/scripts/wine-env.sh"
wine_select_tree run.sh

"$TOP/scripts/build.sh"
exe="$BUILD_ROOT/$WINDOWS_TREE/viewer/win/tvdesk.exe"

if [ -n "${DISPLAY:-}" ]; then
  exec "$WINE" "$exe"
fi

trap wine_env_stop EXIT
wine_env_start
"$WINE" "$exe" >/dev/null 2>&1 </dev/null &
sleep "${TVDESK_SECONDS:-6}"
mkdir -p "$BUILD_ROOT/artifacts"
shot="$BUILD_ROOT/artifacts/tvdesk-run.png"
import -display "$DISPLAY" -window root -crop 800x560+0+0 "$shot"
echo "run.sh: tvdesk ran under a virtual display; screenshot saved to $shot"
