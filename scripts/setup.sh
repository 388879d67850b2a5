#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine.
# Idempotent and non-interactive; run as root.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "setup.sh: run as root (it installs packages with apt-get)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive

packages=(
  cmake ninja-build make g++ pkg-config
  g++-mingw-w64-i686 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  zlib1g-dev googletest libbenchmark-dev libicu-dev liberfa-dev libnova-dev
  # The fuzz tree: clang with libFuzzer and the sanitizer runtimes, and the
  # symbolizer that names the lines of a finding.
  clang libclang-rt-14-dev llvm
  # wine32 installs everywhere but runs only where the machine can execute
  # 32-bit code; wine64 runs the x86_64 build on every machine.
  wine wine32:i386 wine64
  xvfb xauth xdotool imagemagick
  fonts-wqy-microhei locales
  # The release: git gives the commit's time, Debian's python3 writes the
  # zip (scripts/release_zip.py), unzip reads it back in the release test.
  git python3 unzip
  # The stream player: nasm assembles FFmpeg's x86 code; Debian's ffmpeg
  # makes the tests' streams; PulseAudio's null sink takes what Wine plays.
  nasm ffmpeg pulseaudio pulseaudio-utils
  # dpkg-source unpacks Debian's source packages (expat, FFmpeg) with their
  # patches; the programme guide's expat and FFmpeg are built from them.
  dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  missing+=(wine32:i386)
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup.sh: installing ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine needs a generated zh_CN.UTF-8 locale to open files with Chinese names.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

# FFmpeg and expat for the Windows trees: Debian's own source packages, kept
# where every clone's build finds them (build/ unpacks and builds them).
SOURCES_DIR=/var/cache/qtvn-sources
if [ ! -f /etc/apt/sources.list.d/debian-src.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    > /etc/apt/sources.list.d/debian-src.sources
  apt-get update -qq
fi
mkdir -p "$SOURCES_DIR"
for src in ffmpeg expat; do
  if ! ls "$SOURCES_DIR/${src}_"*.orig.tar.* >/dev/null 2>&1; then
    echo "setup.sh: fetching Debian's $src source package"
    (cd "$SOURCES_DIR" && apt-get source --download-only -qq "$src" >/dev/null 2>&1) || {
      apt-get update -qq
      (cd "$SOURCES_DIR" && apt-get source --download-only -qq "$src" >/dev/null)
    }
  fi
done

echo "setup.sh: ready"
