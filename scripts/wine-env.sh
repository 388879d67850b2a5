# Sourced by the run and test scripts: the Windows tree that this machine can
# run, its own Wine prefix, a virtual display and a persistent wineserver.
# Functions: wine_select_tree, wine_use_tree, wine_env_start, wine_env_stop.
#
# The 32-bit tree (the product) runs under the 32-bit Wine loader; machines
# that cannot execute 32-bit code run the same sources built for x86_64 under
# the 64-bit loader. TVDESK_WINDOWS_TREE=win32|win64 picks a tree explicitly.

TOP="${TOP:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
export WINEDEBUG=-all
# No Gecko or Mono installer dialog may ever block a headless run.
export WINEDLLOVERRIDES="mscoree=;mshtml="

WINE32_LOADER=/usr/lib/wine/wine
WINE64_LOADER=/usr/lib/wine/wine64
XVFB_PID=""

# Runs the 32-bit loader: the one sure way to know whether 32-bit code runs
# here. Sets WINE32_FAILURE to the reason when it does not.
wine32_runs() {
  WINE32_FAILURE=""
  if [ ! -x "$WINE32_LOADER" ]; then
    WINE32_FAILURE="$WINE32_LOADER is not installed"
    return 1
  fi
  local out
  if ! out="$("$WINE32_LOADER" --version 2>&1 </dev/null)"; then
    # Keep the system's words, without the shell's "script: line N:" prefix.
    WINE32_FAILURE="$(head -n 1 <<<"$out" | sed -E 's/^.*: line [0-9]+: //')"
    WINE32_FAILURE="${WINE32_FAILURE:-$WINE32_LOADER exited with an error}"
    return 1
  fi
  return 0
}

# wine_use_tree win32|win64: the loader, prefix and tree folder of that build.
wine_use_tree() {
  case "$1" in
    win32)
      export WINEARCH=win32 WINELOADER="$WINE32_LOADER"
      export WINEPREFIX="$BUILD_ROOT/wineprefix" ;;
    win64)
      export WINEARCH=win64 WINELOADER="$WINE64_LOADER"
      export WINEPREFIX="$BUILD_ROOT/wineprefix64" ;;
    *)
      echo "wine-env: unknown Windows tree '$1' (win32 or win64)" >&2
      return 1 ;;
  esac
  WINDOWS_TREE="$1"
  WINE="$WINELOADER"
  # A new prefix links its Desktop, Documents and the like to $HOME. Tests
  # write to the desktop, so Wine gets a home of the build's own: nothing
  # lands in the user's home, and builds in other folders never share it;
  # nor do the two trees, whose tests may then run at the same time.
  export XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}"
  export HOME="$BUILD_ROOT/wine-home/$1"
  mkdir -p "$HOME"
}

# wine_select_tree NAME: picks the tree (the override, else win32 where 32-bit
# code runs, else win64) and says which in one line, with the reason.
wine_select_tree() {
  local who="$1" tree reason
  case "${TVDESK_WINDOWS_TREE:-}" in
    "")
      if wine32_runs; then
        tree=win32 reason="this machine runs 32-bit code"
      else
        tree=win64 reason="this machine cannot run 32-bit code ($WINE32_FAILURE)"
      fi ;;
    win32)
      if ! wine32_runs; then
        echo "$who: TVDESK_WINDOWS_TREE=win32, but this machine cannot run 32-bit code ($WINE32_FAILURE)" >&2
        return 1
      fi
      tree=win32 reason="chosen by TVDESK_WINDOWS_TREE" ;;
    win64)
      tree=win64 reason="chosen by TVDESK_WINDOWS_TREE" ;;
    *)
      echo "$who: TVDESK_WINDOWS_TREE must be win32 or win64, not '$TVDESK_WINDOWS_TREE'" >&2
      return 1 ;;
  esac
  wine_use_tree "$tree" || return 1
  echo "$who: Windows programs from build/$tree under $WINELOADER: $reason"
}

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
  # wineserver needs the prefix folder to exist; wineboot fills an empty one.
  if ! mkdir -p "$WINEPREFIX"; then
    echo "wine-env: cannot make the prefix folder $WINEPREFIX" >&2
    return 1
  fi
  # Helper processes inherit the first wine command's output: keep it off any pipe.
  # Exit status 2: a server already holds this prefix, which serves as well.
  local rc=0
  wineserver -p >/dev/null 2>&1 </dev/null || rc=$?
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 2 ]; then
    echo "wine-env: wineserver would not start for the prefix $WINEPREFIX (exit status $rc)" >&2
    return 1
  fi
  if ! "$WINE" wineboot >/dev/null 2>&1 </dev/null; then
    echo "wine-env: the $WINEARCH prefix $WINEPREFIX could not be started with $WINE" >&2
    return 1
  fi
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
