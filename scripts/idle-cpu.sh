#!/usr/bin/env bash
# Measures what tvdesk costs left alone: starts tvdesk.exe of the Windows tree
# this machine can run under Wine and a virtual display, lets it settle, then
# reads the processor time its process spends over a while, on the player
# and again on the tools panel (opened with Shift+Tab, Enter: "〓变形〓").
#   scripts/idle-cpu.sh [SECONDS]      (default 60 per view)
# Prints one line per view: ticks of processor time (user and system, in the
# kernel's clock ticks) and the share of one core. Builds nothing: run
# scripts/build.sh viewer TREE first.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TOP
export BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
seconds="${1:-60}"

# shellcheck source=wine-env.sh
. "$TOP/scripts/wine-env.sh"
wine_select_tree idle-cpu.sh
exe="$BUILD_ROOT/$WINDOWS_TREE/viewer/win/tvdesk.exe"
[ -f "$exe" ] || { echo "idle-cpu.sh: no $exe; build it first" >&2; exit 1; }

trap wine_env_stop EXIT
wine_env_start
"$WINE" "$exe" >/dev/null 2>&1 </dev/null &

window=""
for _ in $(seq 120); do
  window="$(xdotool search --name '^QTVN' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "idle-cpu.sh: no tvdesk window appeared within 60 s" >&2; exit 1; }
# The Linux process that runs tvdesk.exe: Wine names it on its window.
pid="$(xdotool getwindowpid "$window" 2>/dev/null || true)"
[ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || { echo "idle-cpu.sh: tvdesk's process not found" >&2; exit 1; }
hz="$(getconf CLK_TCK)"

# utime + stime of the process and all its threads, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

measure() {
  local view="$1" before after
  sleep 5  # start-up and the view change settle
  before="$(cpu_ticks)"
  sleep "$seconds"
  after="$(cpu_ticks)"
  awk -v v="$view" -v t="$((after - before))" -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "%s: %d ticks of 1/%d s in %d s, %.3f %% of a core\n", v, t, hz, s, 100 * t / hz / s }'
}

measure player
xdotool windowfocus --sync "$window" key shift+Tab Return
measure "tools panel"
