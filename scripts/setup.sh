#!/usr/bin/env bash
# Installs the Debian packages that building, playing, testing and packaging
# Kelmo need, leaving alone whatever is already there. The package is built
# with dpkg-dev and debhelper from debian/ (debian/control names what it builds
# with; keep the two lists in step),
# checked with lintian, its manual page with man and its AppStream metainfo
# with appstreamcli (appstream). The narration speaks to speech-dispatcher
# with a client of its own, and reads the desktop's setting (dconf) and the
# session's D-Bus to know whether a screen reader runs; its tests run the
# real speech-dispatcher with its generic module, and the tests that play
# beside a real screen reader run Orca on the accessibility bus
# (at-spi2-core) under openbox, a window manager.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation zlib1g-dev
  libdconf-dev dconf-cli libdbus-1-dev speech-dispatcher dbus
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-apps x11-xserver-utils desktop-file-utils bc python3
  dpkg-dev debhelper file lintian man-db appstream unzip tzdata
  orca at-spi2-core openbox
)

# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"
install_missing_packages -- "${packages[@]}"
