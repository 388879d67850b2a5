#!/usr/bin/env bash
# run_at_dpi.sh DPI PROGRAM [ARGS...]: runs a Windows test program under Wine
# at the display scale DPI (LogPixels; 96 is 100 %), in a prefix of its own
# beside the tests' prefix, which stays at 96 for every other test. The
# program learns the scale from TVDESK_EXPECTED_DPI. Run by CTest through
# scripts/ctest-wine.sh, which sets the loader and the prefix; the screen is
# a virtual display of its own, large enough for the window at 250 %.
set -uo pipefail
dpi="$1"
shift
: "${WINEPREFIX:?run through scripts/ctest-wine.sh}" "${WINELOADER:?}"
export WINEPREFIX="$WINEPREFIX-dpi"
mkdir -p "$WINEPREFIX" || exit 1

fdfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
if [ ! -s "$fdfile" ]; then
  echo "run_at_dpi: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$fdfile")"

# The scale is read when the prefix's server starts: stop it around the
# change, and keep every wine command's output off the pipes (helper
# processes inherit it).
wineserver -k >/dev/null 2>&1 </dev/null
wineserver -w >/dev/null 2>&1 </dev/null
if ! "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 </dev/null; then
  echo "run_at_dpi: cannot set LogPixels=$dpi in $WINEPREFIX" >&2
  exit 1
fi
wineserver -k >/dev/null 2>&1 </dev/null
wineserver -w >/dev/null 2>&1 </dev/null
wineserver -p >/dev/null 2>&1 </dev/null
"$WINELOADER" wineboot >/dev/null 2>&1 </dev/null

TVDESK_EXPECTED_DPI="$dpi" "$WINELOADER" "$@"
rc=$?
wineserver -k >/dev/null 2>&1 </dev/null
exit "$rc"
