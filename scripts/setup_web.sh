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

# shellcheck source=lib/common.sh
source "$root/scripts/lib/common.sh"
install_missing_packages -- "${packages[@]}"

# npm ci only when the lock file changed since the last install.
web="$root/tests/web"
stamp="$web/node_modules/.kelmo-lock"
if ! [ -f "$stamp" ] || ! cmp -s "$stamp" "$web/package-lock.json"; then
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$web/package-lock.json" "$stamp"
fi
