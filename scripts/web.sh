#!/usr/bin/env bash
# Builds Kelmo for the browser into build-web/site (the page and what it
# loads, nothing else) and serves that folder at http://127.0.0.1:8080/.
#
#   scripts/web.sh              build and serve (KELMO_WEB_PORT changes the port)
#   scripts/web.sh --no-serve   build only
#
# The pictures and cues are drawn by the desktop's asset tool in a host build
# (build-web-host), unless KELMO_ASSET_DIR names a host build's game folder
# that already holds them. KELMO_WEB_BUILD changes the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=1
case "${1:-}" in
--no-serve) serve=0 ;;
"") ;;
*)
  echo "usage: $0 [--no-serve]" >&2
  exit 2
  ;;
esac

"$root/scripts/setup_web.sh"

assets=${KELMO_ASSET_DIR:-}
if [ -z "$assets" ]; then
  "$root/scripts/setup.sh"
  host="$root/build-web-host"
  (cd "$root" && cmake --preset release -B "$host" -DKELMO_TESTS=OFF -DKELMO_BENCHMARKS=OFF >/dev/null)
  cmake --build "$host" --target kelmo_assets -j2
  assets="$host/game"
fi

# Debian's Emscripten runs on the machine's Node.js, which may not look for
# Debian's JavaScript modules by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=${KELMO_WEB_BUILD:-$root/build-web}
(cd "$root" && cmake --preset web -B "$build" -DKELMO_ASSET_DIR="$(cd "$assets" && pwd)" >/dev/null)
cmake --build "$build" -j2
echo "The site is in $build/site"

if [ $serve -eq 1 ]; then
  port=${KELMO_WEB_PORT:-8080}
  echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$build/site" "$port"
fi
