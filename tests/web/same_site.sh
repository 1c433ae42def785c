#!/usr/bin/env bash
# Builds the site a second time, from another build folder, under another
# umask, time zone and locale (scripts/lib/build_settings.sh), from the same
# pictures and cues, and checks that it holds the same files with the same
# modes and the same bytes as the site built first.
#
# Usage: bash same_site.sh <site dir> <asset dir>
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/second_build_check.sh
source "$root/scripts/lib/second_build_check.sh"
site=${1:-} assets=${2:-}
start_second_build_check "same site" "$site/index.html"
second=$scratch/another/web
KELMO_ASSET_DIR=$assets KELMO_WEB_BUILD=$second in_second_setting bash "$root/scripts/web.sh" --no-serve \
  >"$scratch/build.log" 2>&1 || fail "the second build failed: $(tail -n 20 "$scratch/build.log")"
tree_listing "$site" >"$scratch/first"
tree_listing "$second/site" >"$scratch/second"
diff "$scratch/first" "$scratch/second" >"$scratch/diff" ||
  fail "the site differs between two builds:
$(head -n 40 "$scratch/diff")"
echo "same site: PASS: $(find "$site" -type f | wc -l) files, the same from $second under umask $(in_second_setting sh -c umask)"
