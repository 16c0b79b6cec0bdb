#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Idempotent: runs apt-get (and its update) only when a package is missing.
# Usage: install-deps.sh [--sound-bench | --key-bench | --fuzz | --package]   (the extra options add what
# bench/sound/measure.sh, bench/keys/measure.sh, the fuzz preset (scripts/fuzz.sh) and scripts/package.sh
# need)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libsodium-dev libzip-dev libsdl2-dev libpulse-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth imagemagick libx11-dev
  desktop-file-utils appstream xdotool file
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  libreoffice-writer-nogui
  libespeak-ng-dev
  qt6-translations-l10n
)
# The sound measurement: a private sound server, its recorder (libpulse-simple), keys sent with XTest.
if [ "${1:-}" = "--sound-bench" ]; then
  packages+=(pulseaudio pulseaudio-utils libxtst-dev xdotool)
fi
# The key measurement: keys sent with XTest, repaints seen with XDamage, a Spanish layout, a private
# sound server, and the floor program built against Qt Widgets.
if [ "${1:-}" = "--key-bench" ]; then
  packages+=(libx11-dev libxtst-dev libxdamage-dev x11-xkb-utils xdotool xvfb pulseaudio pulseaudio-utils
             qt6-base-dev pkg-config)
fi
# The libFuzzer targets: clang and its sanitizer and fuzzer run-time libraries.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

# The Debian package: its dependencies computed from the binaries, and its checker.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file lintian)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
