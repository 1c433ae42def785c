#!/usr/bin/env bash
# Checks the translations in po/: the template is the one the build writes
# now from the sentence table, the desktop entry and the metainfo (a change
# there not brought into po/ shows as a diff); every language named in
# po/LINGUAS has its catalogue and every catalogue is named there; and each
# catalogue is complete: msgfmt --check passes with no untranslated or fuzzy
# entry, and msgcmp finds every entry of the template translated in it.
#
# Usage: bash check.sh <po dir> <template the build wrote>
set -euo pipefail
po=$1 built=$2
failed=0
fail() {
  echo "po check: $*" >&2
  failed=1
}

diff -u "$po/kelmo.pot" "$built" >&2 ||
  fail "po/kelmo.pot is stale (- as in po/, + as the build writes it now): run" \
    "cmake --build <build> --target kelmo_update_po, then translate what is new"

languages=$(grep -v '^#' "$po/LINGUAS" | tr -s ' \n' '\n' | sed '/^$/d')
for file in "$po"/*.po; do
  language=$(basename "$file" .po)
  grep -qx "$language" <<<"$languages" || fail "$language.po is not named in po/LINGUAS, so it does not ship"
done
for language in $languages; do
  file=$po/$language.po
  [ -f "$file" ] || { fail "po/LINGUAS names $language, but there is no $language.po"; continue; }
  statistics=$(msgfmt --check --statistics -o /dev/null "$file" 2>&1) ||
    { fail "msgfmt --check rejects $language.po: $statistics"; continue; }
  case "$statistics" in
  *untranslated* | *fuzzy*) fail "$language.po is not complete: $statistics" ;;
  esac
  if ! report=$(msgcmp "$file" "$built" 2>&1); then
    fail "$language.po lacks entries of the template: $report"
  fi
done
[ "$failed" = 0 ] && echo "po check: the template is current and every catalogue complete ($(echo $languages))"
exit "$failed"
