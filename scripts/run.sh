#!/usr/bin/env bash
# Builds tvdesk for the Windows tree this machine can run and starts it under
# Wine. Without a display it runs tvdesk under a virtual one, saves a
# screenshot once the window has drawn and checks that it shows something.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TOP
export BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"

# shellcheck source=wine-env.sh
. "$TOP/scripts/wine-env.sh"
wine_select_tree run.sh

"$TOP/scripts/build.sh" viewer "$WINDOWS_TREE"
exe="$BUILD_ROOT/$WINDOWS_TREE/viewer/win/tvdesk.exe"

if [ -n "${DISPLAY:-}" ]; then
  exec "$WINE" "$exe"
fi

trap wine_env_stop EXIT
wine_env_start
"$WINE" "$exe" >/dev/null 2>&1 </dev/null &
tvdesk_pid=$!

# The window's title begins with the brand; wait for it rather than guess.
window=""
for _ in $(seq 120); do
  window="$(xdotool search --name '^QTVN' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  if ! kill -0 "$tvdesk_pid" 2>/dev/null; then
    echo "run.sh: tvdesk ended before its window appeared" >&2
    exit 1
  fi
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "run.sh: no tvdesk window appeared within 60 s" >&2
  exit 1
fi
# Let the first tick paint the clock and the date panel.
sleep "${TVDESK_SECONDS:-2}"

mkdir -p "$BUILD_ROOT/artifacts"
shot="$BUILD_ROOT/artifacts/tvdesk-run.png"
rm -f "$shot"
import -display "$DISPLAY" -window root -crop 800x560+0+0 "$shot"
colours="$(convert "$shot" -format %k info:)"
if [ "$colours" -le 1 ]; then
  echo "run.sh: the screenshot $shot is blank (one colour)" >&2
  exit 1
fi
echo "run.sh: tvdesk ran under a virtual display; screenshot saved to $shot ($colours colours)"
