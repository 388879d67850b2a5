#!/usr/bin/env bash
# tvplayer.dll beside Debian's ffplay on the same local streams, in one run:
# the zap time (from the request to the first picture) and the processor
# time of playing a 720p25 and a 1080p25 stream. Prints a table with the
# goals (zap time at most ffplay's, processor time at most 1.5 times
# ffplay's); a missed goal is a figure, not a failure.
#   bench/player/run-player-bench.sh [SECONDS] [ZAP_RUNS]   (default 60 and 5)
# Builds nothing: build the tree's tvplayer_bench first. The streams (H.264
# + AAC in MPEG-TS, ffmpeg's testsrc2 pattern and a 1 kHz tone) are made by
# Debian's ffmpeg into build/bench-streams once per length and served over
# HTTP from 127.0.0.1; sound goes to a private PulseAudio null sink.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export TOP
export BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
seconds="${1:-60}"
runs="${2:-5}"
width=640 height=360  # both players draw into a window of this size

# shellcheck source=../../scripts/wine-env.sh
. "$TOP/scripts/wine-env.sh"
wine_select_tree run-player-bench.sh
bench="$BUILD_ROOT/$WINDOWS_TREE/bench/player/tvplayer_bench.exe"
[ -f "$bench" ] || { echo "run-player-bench.sh: no $bench; build it first" >&2; exit 1; }

streams="$BUILD_ROOT/bench-streams"
mkdir -p "$streams"
# make_stream NAME SIZE: SECONDS of stream and some to spare, made once.
make_stream() {
  local out="$streams/$1-$((seconds + 10))s.ts"
  [ -s "$out" ] || ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=$2:rate=25:duration=$((seconds + 10))" \
    -f lavfi -i "sine=frequency=1000:sample_rate=48000:duration=$((seconds + 10))" \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -c:a aac -b:a 128k -ac 2 -f mpegts "$out.part" ||
    return 1
  [ -s "$out" ] || mv "$out.part" "$out"
  basename "$out"
}
echo "run-player-bench.sh: making the streams (once per length)"
s720="$(make_stream 720p25 1280x720)" || exit 1
s1080="$(make_stream 1080p25 1920x1080)" || exit 1

runtime="$(mktemp -d)"
chmod 700 "$runtime"
server=""
cleanup() {
  # Every step is tried, whatever the one before it returned.
  set +e
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  pactl exit >/dev/null 2>&1 || true
  local pid
  pid="$(cat "$runtime/pulse/pid" 2>/dev/null || true)"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wine_env_stop
  rm -rf "$runtime"
}
trap cleanup EXIT
wine_env_start

# Both players' sound goes to a null sink of a PulseAudio server of our own.
export XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$runtime/pulse/native" SDL_AUDIODRIVER=pulseaudio
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
  --load="module-null-sink sink_name=bench" --load="module-native-protocol-unix" >/dev/null 2>&1 ||
  { echo "run-player-bench.sh: pulseaudio would not start" >&2; exit 1; }
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink bench

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server --bind 127.0.0.1 --directory "$streams" "$port" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do curl -sfI "http://127.0.0.1:$port/$s720" >/dev/null 2>&1 && break; sleep 0.1; done
url() { echo "http://127.0.0.1:$port/$1"; }

# tvplayer_bench KEY ARGS...: the value of its line KEY; its output is kept.
tvplayer() {
  local key="$1" out
  shift
  # The Wine process's rusage as a check on GetProcessTimes (it includes
  # Wine's own start, so it is a little more).
  out="$(/usr/bin/time -f 'rusage_s %U %S' "$WINE" "$bench" "$@" 2>&1 </dev/null | tr -d '\r')" ||
    { echo "$out" >&2; echo "-"; return; }
  echo "$out" | awk '$1 == "rusage_s" { printf "  tvplayer: whole process, user + system: %.2f s\n", $2 + $3; next }
    { print "  tvplayer: " $0 }' >&2
  awk -v k="$key" '$1 == k { print $2 }' <<<"$out"
}

# ffplay's window is made hidden and shown when it draws its first picture:
# the zap time is from its start to its window being visible, its process's
# start and SDL's included. ffplay_zap INPUT...: the median of the runs.
ffplay_zap() {
  local times=() start end player shown attempt
  for _ in $(seq "$runs"); do
    # ffplay now and then hangs before its first picture here (its threads
    # all waiting): such a run is tried again, at most three times.
    for attempt in 1 2 3; do
      start="$(date +%s%N)"
      ffplay -hide_banner -nostats -loglevel error -x "$width" -y "$height" -window_title zapbench \
        -autoexit -t 3 "$@" </dev/null &
      player=$!
      shown=0
      # Looked for until ffplay ends (it gives up on a stream it cannot
      # play) or 20 s have passed.
      while kill -0 "$player" 2>/dev/null && [ $(($(date +%s%N) - start)) -lt 20000000000 ]; do
        xdotool search --onlyvisible --name '^zapbench$' >/dev/null 2>&1 && { shown=1; break; }
        sleep 0.002
      done
      end="$(date +%s%N)"
      kill -KILL "$player" 2>/dev/null; wait "$player" 2>/dev/null || true
      [ "$shown" = 1 ] && break
      echo "  ffplay: no picture shown (attempt $attempt)" >&2
    done
    [ "$shown" = 1 ] || { echo "-"; return; }
    times+=("$(( (end - start) / 100000 ))")
    echo "  ffplay: zap_ms $(awk -v t="${times[-1]}" 'BEGIN { printf "%.1f", t / 10 }')" >&2
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f\n", t[int(NR / 2) + 1] / 10 }'
}

# ffplay_cpu STREAM: user + system seconds of ffplay playing SECONDS of it.
ffplay_cpu() {
  # The rusage of timeout's child is counted in timeout's.
  /usr/bin/time -f '%U %S' -o "$runtime/time" timeout -s KILL "$((seconds + 60))" \
    ffplay -hide_banner -nostats -loglevel error \
    -x "$width" -y "$height" -autoexit -t "$seconds" "$(url "$1")" </dev/null &
  local player=$!
  sleep 5
  echo "  ffplay: sound streams on the sink: $(pactl list short sink-inputs | wc -l)" >&2
  wait "$player" || true
  awk '{ printf "%.2f\n", $1 + $2 }' "$runtime/time"
}

echo "run-player-bench.sh: zap time, $runs runs each, $s720"
zap_tv="$(tvplayer zap_median_ms zap "$(url "$s720")" "$runs")"
zap_ff="$(ffplay_zap "$(url "$s720")")"
# ffplay's start alone: a generated picture, nothing to connect to or wait for.
echo "run-player-bench.sh: ffplay's start alone, a lavfi test pattern"
start_ff="$(ffplay_zap -f lavfi "testsrc2=size=1280x720:rate=25")"
zap_net_ff="$(awk -v z="$zap_ff" -v s="$start_ff" 'BEGIN { if (z == "-" || s == "-") print "-"; else printf "%.1f\n", z - s }')"
echo "run-player-bench.sh: processor time over $seconds s"
cpu720_tv="$(tvplayer cpu_s cpu "$(url "$s720")" "$seconds")"
cpu720_ff="$(ffplay_cpu "$s720")"
cpu1080_tv="$(tvplayer cpu_s cpu "$(url "$s1080")" "$seconds")"
cpu1080_ff="$(ffplay_cpu "$s1080")"

# row NAME TVPLAYER FFPLAY FACTOR: met when tvplayer <= FACTOR * ffplay.
row() {
  awk -v n="$1" -v t="$2" -v f="$3" -v k="$4" 'BEGIN {
    goal = k == 1 ? "<= ffplay" : sprintf("<= %.1f x ffplay", k)
    met = (t == "-" || f == "-") ? "?" : (t + 0 <= k * f ? "yes" : "no")
    printf "%-22s %10s %10s   %-16s %s\n", n, t, f, goal, met }'
}
echo
printf '%-22s %10s %10s   %-16s %s\n' "" tvplayer ffplay goal met
row "zap time (ms)" "$zap_tv" "$zap_ff" 1
row "  less ffplay's start" "$zap_tv" "$zap_net_ff" 1
row "CPU 720p25, $seconds s (s)" "$cpu720_tv" "$cpu720_ff" 1.5
row "CPU 1080p25, $seconds s (s)" "$cpu1080_tv" "$cpu1080_ff" 1.5
