# What the checks that build a download a second time share: the two build
# settings (build_settings.sh), fail(), which names the check, and a scratch
# folder of the check's own in $scratch, gone at exit.
# shellcheck shell=bash

# shellcheck source=build_settings.sh
source "$(dirname "${BASH_SOURCE[0]}")/build_settings.sh"

# start_second_build_check <name> <first download>: begins the check called
# <name>, which fails at once unless the first build's download is there.
start_second_build_check() {
  check_name=$1
  [ -e "$2" ] || fail "no first build's download at '$2'"
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-${check_name// /-}-XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
}
fail() {
  echo "${check_name:-second build}: FAIL: $*" >&2
  exit 1
}
