#!/usr/bin/env bash
# Fuzzes the payload reader and codec, the journal reader, the channel list
# reader and the programme guide's reader for SECONDS each, one target after
# the other:
#   scripts/fuzz.sh SECONDS
# (FUZZ_TARGETS="journal" picks targets by their corpus names).
# Each target starts from its seed corpus (fuzz/corpus/<name>) and keeps what
# it learns in build/fuzz/work/<name>. A crash, leak or timeout is written
# into the seed corpus as crash-*, leak-* or timeout-*: the corpus replay of
# the test run fails on it until it is mended. The figures of every run
# (executions, coverage, findings) are printed at the end.
set -uo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"

seconds="${1:-}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS   (each fuzz target runs that long)" >&2
  exit 2
fi

tree="$BUILD_ROOT/fuzz"
cmake -S "$TOP/fuzz" -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
  cmake --build "$tree" -j "$JOBS" >/dev/null || { echo "fuzz.sh: the fuzz tree does not build" >&2; exit 1; }

if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

status=0
summary=""
for name in ${FUZZ_TARGETS:-container codec journal channel_list guide}; do
  seeds="$TOP/fuzz/corpus/$name"
  work="$tree/work/$name"
  log="$tree/fuzz-$name.log"
  mkdir -p "$work"
  before=$(ls "$seeds" | wc -l)
  echo "== fuzz_$name for $seconds s (log: $log)"
  "$tree/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$seeds/" "$work" "$seeds" >"$log" 2>&1
  rc=$?
  findings=$(( $(ls "$seeds" | wc -l) - before ))
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log" | tail -n 1)
  speed=$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+)/\1/p' "$log" | tail -n 1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+' "$log" | tail -n 1)
  line="fuzz_$name: ${runs:-?} executions (${speed:-?}/s), ${cov:-no coverage line}, $findings new finding(s), exit $rc"
  summary+="$line"$'\n'
  if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
    status=1
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5
  fi
done
printf '\n%s' "$summary"
exit "$status"
