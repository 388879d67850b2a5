#!/usr/bin/env bash
# The programs of the checked release zip start under 32-bit Wine, in a
# prefix of their own: tvdesk shows its window; plugsetup /S installs (exit
# 0, the uninstall entry carrying the release's version) and /u /S
# uninstalls (exit 0, the entry gone).
#   release_under_wine.sh SOURCE_CHECKOUT OUT
# OUT holds the zip that reproducible_release.sh checked. Where this machine
# cannot run 32-bit code the test says so and exits 77 (skipped).
set -uo pipefail
TOP="$1"
out="$2"
uninstall_key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\QTVNBox'

die() {
  echo "FAILED: $*"
  exit 1
}

zips=("$out"/tvdesk-*-win32.zip)
[ "${#zips[@]}" -eq 1 ] && [ -f "${zips[0]}" ] || die "no checked release zip in $out (ReleaseIsReproducible makes it)"
zip="${zips[0]}"
version="$(basename "$zip")"
version="${version#tvdesk-}"
version="${version%-win32.zip}"

# shellcheck source=../../scripts/wine-env.sh
. "$TOP/scripts/wine-env.sh"
if ! wine32_runs; then
  echo "SKIPPED: this machine cannot run 32-bit code ($WINE32_FAILURE), so tvdesk.exe and plugsetup.exe of $(basename "$zip") were not started; its reproducibility and checksums are checked by ReleaseIsReproducible"
  exit 77
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tvdesk-release-wine-XXXXXX")" || die "no temporary folder"
BUILD_ROOT="$work"
wine_use_tree win32 || die "no win32 Wine set-up"
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start || die "the Wine prefix did not start"

programs="$work/release"
mkdir -p "$programs"
LC_ALL=C.UTF-8 unzip -q "$zip" -d "$programs" || die "unzip cannot unpack $zip"
cd "$programs" || die "no folder $programs"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# tvdesk: its window's title begins with the brand.
"$WINE" tvdesk.exe >/dev/null 2>&1 </dev/null &
tvdesk_pid=$!
window=""
for _ in $(seq 120); do
  window="$(xdotool search --onlyvisible --name '^QTVN' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  kill -0 "$tvdesk_pid" 2>/dev/null || break
  sleep 0.5
done
if [ -n "$window" ]; then
  echo "ok: tvdesk.exe shows its window ($(xdotool getwindowname "$window"))"
else
  fail "tvdesk.exe showed no window within 60 s"
fi
kill "$tvdesk_pid" 2>/dev/null
wait "$tvdesk_pid" 2>/dev/null

entry_version() {
  "$WINE" reg query "$uninstall_key" /v DisplayVersion 2>/dev/null </dev/null | tr -d '\r' |
    sed -nE 's/^ *DisplayVersion +REG_SZ +//p'
}

"$WINE" plugsetup.exe /S </dev/null >/dev/null 2>&1
rc=$?
[ "$rc" -eq 0 ] && echo "ok: plugsetup.exe /S exits 0" || fail "plugsetup.exe /S exited $rc"
shown="$(entry_version)"
[ "$shown" = "$version" ] && echo "ok: the uninstall entry's DisplayVersion is $version" ||
  fail "the uninstall entry's DisplayVersion is '$shown', the release's version $version"

"$WINE" plugsetup.exe /u /S </dev/null >/dev/null 2>&1
rc=$?
[ "$rc" -eq 0 ] && echo "ok: plugsetup.exe /u /S exits 0" || fail "plugsetup.exe /u /S exited $rc"
if "$WINE" reg query "$uninstall_key" </dev/null >/dev/null 2>&1; then
  fail "the uninstall entry is still there after /u /S"
else
  echo "ok: the uninstall entry is gone"
fi

echo "release under Wine: $failures failure(s)"
[ "$failures" -eq 0 ]
