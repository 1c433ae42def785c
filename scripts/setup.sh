#!/usr/bin/env bash
# Installs the Debian packages that building, playing, testing and packaging
# Kelmo need, leaving alone whatever is already there. The package is built
# with dpkg-dev (dpkg-shlibdeps and dpkg-buildflags, with file for CPack),
# checked with lintian, and its manual page with man.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-apps desktop-file-utils bc
  dpkg-dev file lintian man-db
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
