#!/usr/bin/env bash
# Builds the release from this checkout: the 32-bit product (tvdesk.exe with
# FFmpeg's DLLs, and plugsetup.exe with its payload and purgix.dll inside) in
# fresh trees under build/release, and dist/tvdesk-<version>-win32.zip holding
# both programs, the DLLs with FFmpeg.txt and FFmpeg's licence, the guide
# 说明.txt and SHA256SUMS, with the zip's own .sha256 beside it.
#
# The same commit gives the same zip, bit for bit, in any clone at any time:
# every time stamp (payload records, zip entries) is the commit's time, taken
# as SOURCE_DATE_EPOCH unless that is already set; the build keeps its folders
# and link times out of the binaries; entries, modes, time zone and locale
# are fixed here. The toolchain is part of the recipe: Debian 12 with the
# packages of scripts/setup.sh.
set -euo pipefail
TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_ROOT="${BUILD_ROOT:-$TOP/build}"
JOBS="${JOBS:-$(nproc)}"
DIST="$TOP/dist"
RELEASE_TREES="$BUILD_ROOT/release"

fail() {
  echo "release.sh: $*" >&2
  exit 1
}

# Nothing of the caller's settings may reach the bytes (a strict umask, the
# time zone, the locale's file name handling).
export TZ=UTC LC_ALL=C.UTF-8
unset LANG LANGUAGE
umask 022

for tool in git cmake ninja i686-w64-mingw32-g++-posix dpkg-source nasm /usr/bin/python3 sha256sum strings; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup.sh as root first"
done

commit="$(git -C "$TOP" rev-parse --verify HEAD 2>/dev/null)" ||
  fail "$TOP is not a git checkout with a commit: the release takes its time from the commit"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$TOP" log -1 --format=%ct "$commit")"
fi
[[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]] ||
  fail "SOURCE_DATE_EPOCH '$SOURCE_DATE_EPOCH' is not a number of seconds since 1970"
export SOURCE_DATE_EPOCH
if [ -n "$(git -C "$TOP" status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: warning: tracked files differ from commit ${commit:0:12}; this release is not what the commit builds" >&2
fi

# The one version of the build: the project's, which the installer writes as
# DisplayVersion.
version="$(sed -nE 's/^project\(tvdesk VERSION ([0-9]+(\.[0-9]+)*)[ )].*/\1/p' "$TOP/CMakeLists.txt")"
[ -n "$version" ] || fail "no 'project(tvdesk VERSION x.y.z ...)' line in $TOP/CMakeLists.txt"

echo "release.sh: tvdesk $version from commit ${commit:0:12}, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC'))"

# Fresh trees: nothing of an earlier configuration or build may slip in.
rm -rf "$RELEASE_TREES"
mkdir -p "$RELEASE_TREES"
cmake -S "$TOP" -B "$RELEASE_TREES/native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$RELEASE_TREES/native" -j "$JOBS" --target mergepack make-icon
cmake -S "$TOP" -B "$RELEASE_TREES/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-i686.cmake" \
  -DHOST_TOOLS_DIR="$RELEASE_TREES/native/tools" -DFFMPEG_JOBS="$JOBS" >/dev/null
cmake --build "$RELEASE_TREES/win32" -j "$JOBS" --target tvdesk tvplayer plugsetup

stage="$RELEASE_TREES/stage"
mkdir -p "$stage"
cp "$RELEASE_TREES/win32/viewer/win/tvdesk.exe" "$RELEASE_TREES/win32/viewer/player/tvplayer.dll" \
  "$RELEASE_TREES/win32/installer/plugsetup.exe" "$stage/"
# FFmpeg's DLLs go beside tvdesk.exe, with its licence and what it is (its
# version, configuration and source).
ffmpeg="$RELEASE_TREES/win32/ffmpeg"
ffmpeg_dlls=()
for library in avcodec avformat avutil swresample swscale; do
  dll=("$ffmpeg/install/bin/$library"-*.dll)
  [ "${#dll[@]}" -eq 1 ] && [ -f "${dll[0]}" ] || fail "no single $library DLL in $ffmpeg/install/bin"
  ffmpeg_dlls+=("$(basename "${dll[0]}")")
  cp "${dll[0]}" "$stage/"
done
cp "$ffmpeg/install/COPYING.LGPLv2.1" "$stage/"
sed -e 's/\r$//' -e 's/$/\r/' "$ffmpeg/FFmpeg.txt" >"$stage/FFmpeg.txt"
# The guide opens right in any Notepad: UTF-8 with a byte-order mark, CR LF
# line ends (whatever line ends the checkout has).
{
  printf '\xEF\xBB\xBF'
  sed -e "s/@VERSION@/$version/g" -e 's/\r$//' -e 's/$/\r/' "$TOP/release/guide.txt"
} >"$stage/说明.txt"

# A binary that names a folder of this build could not be rebuilt elsewhere.
for exe in tvdesk.exe tvplayer.dll plugsetup.exe "${ffmpeg_dlls[@]}"; do
  for folder in "$TOP" "$BUILD_ROOT"; do
    # grep reads to the end (no -q): an early exit would fail the pipeline.
    if { strings -a "$stage/$exe"; strings -a -e l "$stage/$exe"; } | grep -F -- "$folder" >/dev/null; then
      fail "$exe names the build folder $folder"
    fi
  done
done

files=(tvdesk.exe tvplayer.dll "${ffmpeg_dlls[@]}" plugsetup.exe FFmpeg.txt COPYING.LGPLv2.1 说明.txt)
(cd "$stage" && sha256sum "${files[@]}" >SHA256SUMS)
files+=(SHA256SUMS)

name="tvdesk-$version-win32.zip"
mkdir -p "$DIST"
rm -f "$DIST/$name" "$DIST/$name.sha256"
# Debian's own Python, not whichever one PATH finds first: its zlib is part
# of the recipe.
/usr/bin/python3 "$TOP/scripts/release_zip.py" "$DIST/$name" "$stage" "${files[@]}"
(cd "$DIST" && sha256sum "$name" >"$name.sha256")

echo "release.sh: built with $(i686-w64-mingw32-g++-posix --version | head -n 1), $(/usr/bin/python3 --version)"
echo "release.sh: $DIST/$name"
cat "$DIST/$name.sha256"
