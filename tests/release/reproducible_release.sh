#!/usr/bin/env bash
# The release of the checkout's HEAD, built by scripts/release.sh in two fresh
# clones at different paths, one after the other, under another time zone,
# locale and umask: the two zips must be the same bytes. Then what the zip
# holds: the entries in their order, checksums that verify, the guide,
# FFmpeg's DLLs with its licence and what it is, PE headers without a link
# time, binaries naming neither clone's folder.
#   reproducible_release.sh SOURCE_CHECKOUT OUT
# The checked zip is left in OUT for release_under_wine.sh.
set -uo pipefail
src="$1"
out="$2"
ffmpeg_libraries=(avcodec avformat avutil swresample swscale)

failures=0
check() {
  local what="$1"
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
die() {
  echo "FAILED: $*"
  exit 1
}

commit="$(git -C "$src" rev-parse --verify HEAD)" || die "$src has no commit to build"
work="$(mktemp -d "${TMPDIR:-/tmp}/tvdesk-release-XXXXXX")" || die "no temporary folder"
trap 'rm -rf "$work"' EXIT

# build_release NAME CLONE UMASK ENV_ARGS...: clones HEAD to CLONE and runs
# release.sh there under that umask and env(1) settings; nothing of the
# caller's build (BUILD_ROOT, SOURCE_DATE_EPOCH) reaches it.
build_release() {
  local name="$1" clone="$2" mask="$3"
  shift 3
  mkdir -p "$(dirname "$clone")"
  git clone -q --no-checkout "$src" "$clone" && git -C "$clone" checkout -q --detach "$commit" ||
    die "cannot clone $src into $clone"
  echo "== release $name: $clone (umask $mask, $*)"
  if ! (cd "$clone" && umask "$mask" && env -u BUILD_ROOT -u SOURCE_DATE_EPOCH "$@" bash scripts/release.sh) \
    >"$work/$name.log" 2>&1; then
    tail -n 30 "$work/$name.log"
    die "release.sh failed in $clone"
  fi
  tail -n 3 "$work/$name.log"
}

first="$work/a/tvdesk"
second="$work/b/other-place/tvdesk-second-clone"
build_release first "$first" 022 -u LANG -u LC_ALL TZ=UTC
build_release second "$second" 077 TZ=Asia/Shanghai LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

zips=("$first"/dist/tvdesk-*-win32.zip)
[ "${#zips[@]}" -eq 1 ] && [ -f "${zips[0]}" ] || die "release.sh made no single dist/tvdesk-<version>-win32.zip: ${zips[*]}"
name="$(basename "${zips[0]}")"
zip_a="$first/dist/$name"
zip_b="$second/dist/$name"

# FFmpeg's DLLs carry their major versions in their names (avcodec-59.dll):
# one of each library, found by its name.
ffmpeg_dlls=()
for library in "${ffmpeg_libraries[@]}"; do
  dll="$(LC_ALL=C.UTF-8 unzip -Z1 "$zip_a" | grep -xE "$library-[0-9]+\.dll")"
  [ "$(wc -w <<<"$dll")" -eq 1 ] || die "the zip holds no single $library-N.dll: '$dll'"
  ffmpeg_dlls+=("$dll")
done
expected_entries=(tvdesk.exe tvplayer.dll "${ffmpeg_dlls[@]}" plugsetup.exe FFmpeg.txt COPYING.LGPLv2.1 说明.txt SHA256SUMS)

same_zips() {
  cmp -s "$zip_a" "$zip_b" && cmp -s "$zip_a.sha256" "$zip_b.sha256" && return 0
  # Keep both for a closer look (diffoscope) and name the members that differ.
  local keep="${TVDESK_ARTIFACTS:-$out}"
  mkdir -p "$keep" && cp "$zip_a" "$keep/first-$name" && cp "$zip_b" "$keep/second-$name"
  echo "the zips differ; both kept in $keep"
  mkdir -p "$work/xa" "$work/xb"
  LC_ALL=C.UTF-8 unzip -qo "$zip_a" -d "$work/xa" && LC_ALL=C.UTF-8 unzip -qo "$zip_b" -d "$work/xb"
  local entry
  for entry in "${expected_entries[@]}"; do
    cmp -s "$work/xa/$entry" "$work/xb/$entry" || echo "  $entry differs ($(cmp -l "$work/xa/$entry" "$work/xb/$entry" 2>/dev/null | wc -l) bytes)"
  done
  return 1
}
check "the two clones' zips are the same bytes" same_zips

check "the zip's .sha256 verifies" bash -c 'cd "$1" && sha256sum --quiet -c "$2.sha256"' _ "$first/dist" "$name"

# Names, their order and flags as stored: the Chinese name carries the UTF-8
# flag, or Windows shows it garbled.
listing() {
  /usr/bin/python3 - "$zip_a" <<'PY'
import sys, zipfile
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    print(info.filename, "utf8" if info.flag_bits & 0x800 else "-", "%04d-%02d-%02d %02d:%02d:%02d" % info.date_time,
          oct(info.external_attr >> 16), "extra" if info.extra else "-")
PY
}
epoch="$(git -C "$first" log -1 --format=%ct)"
stamp="$(TZ=UTC date -d "@$((epoch / 2 * 2))" '+%F %T')"
expected_listing="$(for entry in "${expected_entries[@]}"; do
  flag=-
  [ "$entry" = 说明.txt ] && flag=utf8
  echo "$entry $flag $stamp 0o100644 -"
done)"
entries_as_expected() {
  local actual
  actual="$(listing)"
  [ "$actual" = "$expected_listing" ] && return 0
  printf 'expected:\n%s\nactual:\n%s\n' "$expected_listing" "$actual"
  return 1
}
check "the entries, in order, dated by the commit ($stamp UTC), mode 0644, no extra fields" entries_as_expected

unpacked="$work/unpacked"
mkdir -p "$unpacked"
LC_ALL=C.UTF-8 unzip -q "$zip_a" -d "$unpacked" || die "unzip cannot unpack $zip_a"
sums_cover_the_files() {
  [ "$(cut -c 67- "$unpacked/SHA256SUMS")" = "$(printf '%s\n' "${expected_entries[@]:0:${#expected_entries[@]}-1}")" ] &&
    (cd "$unpacked" && sha256sum --quiet -c SHA256SUMS)
}
check "SHA256SUMS lists the other files and verifies" sums_cover_the_files

version="${name#tvdesk-}"
version="${version%-win32.zip}"
guide="$unpacked/说明.txt"
guide_as_expected() {
  [ "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" = efbbbf ] || { echo "no UTF-8 byte-order mark"; return 1; }
  [ "$(tr -cd '\n' <"$guide" | wc -c)" -gt 20 ] || { echo "hardly any lines"; return 1; }
  [ "$(grep -c $'\r$' "$guide")" -eq "$(tr -cd '\n' <"$guide" | wc -c)" ] || { echo "a line without CR LF"; return 1; }
  local text
  for text in "tvdesk $version" "plugsetup.exe /S" "plugsetup.exe /u /S" "/LOG" "卸载" "English"; do
    grep -qF -- "$text" "$guide" || { echo "no '$text'"; return 1; }
  done
  ! grep -q '@[A-Z]*@' "$guide" || { echo "a placeholder is left"; return 1; }
}
check "说明.txt: UTF-8 with a byte-order mark, CR LF, version $version, install, uninstall, silent switches" guide_as_expected

# What the DLLs are: an LGPL build (nothing GPL or non-free in its configure
# line), its version and where its source is; and the licence itself.
ffmpeg_text_as_expected() {
  local text="$unpacked/FFmpeg.txt" needle
  [ "$(grep -c $'\r$' "$text")" -eq "$(tr -cd '\n' <"$text" | wc -c)" ] || { echo "a line without CR LF"; return 1; }
  for needle in "Debian's source package ffmpeg, version " "https://snapshot.debian.org/package/ffmpeg/" \
    "COPYING.LGPLv2.1" "--disable-everything" "--enable-shared" "--enable-schannel"; do
    grep -qF -- "$needle" "$text" || { echo "no '$needle'"; return 1; }
  done
  grep -qE '^FFmpeg [0-9]+\.[0-9]+' "$text" || { echo "no 'FFmpeg VERSION' line"; return 1; }
  ! grep -qE -- '--enable-(gpl|nonfree|version3)' "$text" || { echo "a configuration that is not LGPL 2.1"; return 1; }
}
check "FFmpeg.txt: CR LF, FFmpeg's version, its LGPL configure line and Debian's source package" ffmpeg_text_as_expected
check "COPYING.LGPLv2.1 is the GNU LGPL 2.1" bash -c \
  'grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$1" && grep -q "Version 2.1, February 1999" "$1"' _ "$unpacked/COPYING.LGPLv2.1"

# PE32 for i386 (machine 0x14c) with 0 where the link time would be.
pe_without_time() {
  local exe="$1" offset
  offset="$(od -An -tu4 -j 60 -N 4 "$exe" | tr -d ' ')"
  [ "$(od -An -tx1 -j "$offset" -N 6 "$exe" | tr -d ' ')" = 504500004c01 ] || { echo "$exe: not a PE file for i386"; return 1; }
  [ "$(od -An -tu4 -j $((offset + 8)) -N 4 "$exe" | tr -d ' ')" = 0 ] || { echo "$exe: a link time in its header"; return 1; }
}
for exe in tvdesk.exe tvplayer.dll plugsetup.exe "${ffmpeg_dlls[@]}"; do
  check "$exe: i386 PE header without a link time" pe_without_time "$unpacked/$exe"
  check "$exe names neither clone's folder nor the checkout's" bash -c \
    '! { strings -a "$1"; strings -a -e l "$1"; } | grep -F -e "$2" -e "$3" -e "$4"' _ "$unpacked/$exe" "$first" "$second" "$src"
done

rm -rf "$out"
mkdir -p "$out" && cp "$zip_a" "$zip_a.sha256" "$out/" || die "cannot keep the zip in $out"
echo "release check: $failures failure(s); the zip is kept as $out/$name"
[ "$failures" -eq 0 ]
