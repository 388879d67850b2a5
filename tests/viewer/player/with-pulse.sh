#!/usr/bin/env bash
# Runs a program (the player's tests under Wine) with a private PulseAudio
# server whose default sink is a null sink, records that sink while the
# program runs, and checks that the recording holds the streams' 1 kHz tone.
#   with-pulse.sh COMMAND...
# Exit status: the program's, else 1 when the server would not start or the
# tone is missing.
set -uo pipefail
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export PULSE_SERVER="unix:$runtime/pulse/native"
recorder=""
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
  pactl exit >/dev/null 2>&1
  local pid
  pid="$(cat "$runtime/pulse/pid" 2>/dev/null)"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

if ! pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
    --load="module-null-sink sink_name=cap" --load="module-native-protocol-unix" >/dev/null 2>&1; then
  echo "with-pulse.sh: pulseaudio would not start" >&2
  exit 1
fi
# The daemon answers once its socket is there.
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink cap || { echo "with-pulse.sh: no null sink" >&2; exit 1; }

recording="$runtime/recording.raw"
parec -d cap.monitor --rate=48000 --channels=1 --format=s16le >"$recording" &
recorder=$!

"$@"
status=$?
kill "$recorder" 2>/dev/null; wait "$recorder" 2>/dev/null; recorder=""
[ "$status" -eq 0 ] || exit "$status"

# The tone's frequency from the zero crossings of the loud 20 ms pieces.
python3 - "$recording" <<'PY'
import array, statistics, sys
samples = array.array('h')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[:len(data) // 2 * 2])
piece = 960
frequencies = []
for start in range(0, len(samples) - piece, piece):
    chunk = samples[start:start + piece]
    if max(abs(s) for s in chunk) < 1000:
        continue
    crossings = sum(1 for a, b in zip(chunk, chunk[1:]) if (a < 0) != (b < 0))
    frequencies.append(crossings / 2 / (piece / 48000))
if len(frequencies) < 25:
    sys.exit("with-pulse.sh: only %d loud pieces recorded (%d samples): the sound did not reach the device"
             % (len(frequencies), len(samples)))
median = statistics.median(frequencies)
print("with-pulse.sh: %d loud pieces recorded, median frequency %.0f Hz" % (len(frequencies), median))
if abs(median - 1000) > 30:
    sys.exit("with-pulse.sh: the recorded tone is %.0f Hz, not 1000 Hz" % median)
PY
