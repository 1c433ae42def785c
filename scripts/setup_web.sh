#!/usr/bin/env bash
# Installs what the browser build and its tests need, leaving alone whatever
# is already there: Debian's Emscripten and Chromium (with Node.js and npm
# when the machine has none), then the test driver pinned in
# tests/web/package-lock.json.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(emscripten chromium fonts-liberation python3)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
    "${missing[@]}" >/dev/null
fi

# npm ci only when the lock file changed since the last install.
web="$root/tests/web"
stamp="$web/node_modules/.kelmo-lock"
if ! [ -f "$stamp" ] || ! cmp -s "$stamp" "$web/package-lock.json"; then
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$web/package-lock.json" "$stamp"
fi
