#!/usr/bin/env bash
# Builds every tree and runs every test: the native ones directly, the fuzz
# targets over their seed corpus, the Windows ones of the tree this machine
# can run under Wine (one persistent wineserver, a virtual display).
set -uo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TOP
export BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"

# shellcheck source=wine-env.sh
. "$TOP/scripts/wine-env.sh"
wine_select_tree test.sh || exit 1

"$TOP/scripts/build.sh" || { echo "test.sh: build failed" >&2; exit 1; }

trap wine_env_stop EXIT
wine_env_start || exit 1

mkdir -p "$BUILD_ROOT/artifacts"
export TVDESK_ARTIFACTS="$BUILD_ROOT/artifacts"

passed=0
failed=0
skipped=0
status=0
for tree in native fuzz "$WINDOWS_TREE"; do
  echo "== tests: $tree"
  log="$BUILD_ROOT/ctest-$tree.log"
  (cd "$BUILD_ROOT/$tree" && ctest --output-on-failure --timeout 600 </dev/null) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    echo "test.sh: no tests ran in the $tree tree" >&2
    status=1
    continue
  fi
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  nfail=$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  # CTest counts a skipped test among the passed ones; here it counts as neither.
  nskip=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log")
  passed=$((passed + total - nfail - nskip))
  failed=$((failed + nfail))
  skipped=$((skipped + nskip))
  # --output-on-failure hides a skipped test's output: show its reason, a
  # line the test begins with "SKIPPED: ".
  if [ "$nskip" -gt 0 ]; then
    grep -h '^SKIPPED: ' "$BUILD_ROOT/$tree/Testing/Temporary/LastTest.log" 2>/dev/null | sed 's/^/test.sh: /'
  fi
  [ "$rc" -eq 0 ] || status=1
done

if [ "$skipped" -gt 0 ]; then
  echo "test.sh: $skipped test(s) skipped, counted neither as passed nor as failed"
fi
echo "tests: $passed passed, $failed failed"
if [ "$passed" -eq 0 ]; then
  echo "test.sh: no test ran" >&2
  status=1
fi
exit "$status"
