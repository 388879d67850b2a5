# Sourced by the build and test scripts: one 32-bit Wine prefix for the project,
# a virtual display, and a persistent wineserver for the whole run.
# Functions: wine_env_start, wine_env_stop.

TOP="${TOP:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
export WINEPREFIX="${WINEPREFIX:-$BUILD_ROOT/wineprefix}"
export WINEARCH=win32
export WINEDEBUG=-all
# No Gecko or Mono installer dialog may ever block a headless run.
export WINEDLLOVERRIDES="mscoree=;mshtml="

XVFB_PID=""

wine_env_start() {
  if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and writes its number once it is ready.
    local fdfile
    fdfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    if [ ! -s "$fdfile" ]; then
      echo "wine-env: Xvfb did not start" >&2
      rm -f "$fdfile"
      return 1
    fi
    export DISPLAY=":$(head -n 1 "$fdfile")"
    rm -f "$fdfile"
  fi
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Helper processes inherit the first wine command's output: keep it off any pipe.
  wineserver -p >/dev/null 2>&1 </dev/null
  wine wineboot >/dev/null 2>&1 </dev/null
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
