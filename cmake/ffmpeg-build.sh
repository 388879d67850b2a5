#!/usr/bin/env bash
# Builds FFmpeg for one Windows tree from Debian's source package, from
# scratch: unpacks the .dsc with Debian's patches applied, configures it with
# the arguments given, builds it with as many jobs as OUT/jobs.txt says and
# installs it into OUT/install.
#   ffmpeg-build.sh DSC OUT CONFIGURE_ARG...
# Run by the build (cmake/FFmpeg.cmake) only when the version or the
# configuration changed. The build is in the source tree itself: configure
# then names its sources by relative paths, so no folder of this machine
# reaches the DLLs (assertion texts carry __FILE__).
set -euo pipefail
dsc="$1"
out="$2"
shift 2
jobs="$(cat "$out/jobs.txt")"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "ffmpeg-build.sh: '$jobs' in $out/jobs.txt is no job count (FFMPEG_JOBS)" >&2; exit 1; }

log="$out/build.log"
unpack="$out/unpack"
source="$unpack/ffmpeg"
install="$out/install"
rm -rf "$unpack" "$install"
mkdir -p "$unpack"
: >"$log"

fail() {
  echo "ffmpeg-build.sh: $1; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}

# dpkg-source checks the tarballs against the checksums of the .dsc (apt
# checked the .dsc itself when it fetched it).
dpkg-source -x "$dsc" "$source" >>"$log" 2>&1 || fail "dpkg-source could not unpack $dsc"
# It leaves copies of the tarballs beside the tree: 10 MB of nothing.
find "$unpack" -maxdepth 1 -type f -delete
cd "$source"
./configure "$@" >>"$log" 2>&1 || fail "configure failed"
make -j"$jobs" >>"$log" 2>&1 || fail "make failed"
make install DESTDIR="$install" >>"$log" 2>&1 || fail "make install failed"
# What the release carries beside the DLLs: the licence they are under.
cp COPYING.LGPLv2.1 "$install/"
