# Shared by the scripts and the end-to-end tests: installing what is
# missing, and a virtual X server of one's own.
# shellcheck shell=bash

# install_missing_packages [apt-get options] -- <package>...: installs those
# of the Debian packages that are not installed yet, and nothing when all
# are (no package list update then either).
install_missing_packages() {
  local options=() missing=() package
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  [ "${1:-}" = -- ] && shift
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
    "${options[@]}" "${missing[@]}" >/dev/null
}

# start_virtual_display <folder> [screen]: starts an X server of its own
# (Xvfb picks a free display and says which once it is ready; its log goes
# to <folder>/xvfb.log) with a screen of that size (1280x1024x24 unless
# given), waits for it and exports DISPLAY. Sets xvfb_pid. The server keeps
# its resources (xrdb) while no client is connected. Returns 1 if it did not
# start within ten seconds.
start_virtual_display() {
  local folder=$1 screen=${2:-1280x1024x24}
  Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local _
  for _ in $(seq 1 100); do
    if [ -s "$folder/display" ]; then
      export DISPLAY=":$(head -n1 "$folder/display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
