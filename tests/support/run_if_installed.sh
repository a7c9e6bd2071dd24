#!/usr/bin/env bash
# Runs a check that needs tools the build itself does not, or skips it where
# one of them is missing, saying which and how to install it.
#   run_if_installed.sh TOOL... -- COMMAND [ARGUMENT...]
# Exit status 77 is a skip: the tests that use this set SKIP_RETURN_CODE 77.
set -euo pipefail

missing=()
while [ "$1" != -- ]; do
    command -v "$1" >/dev/null || missing+=("$1")
    shift
done
shift
case ${#missing[@]} in
0) exec "$@" ;;
1) echo "${missing[0]} is not installed: tools/install-deps package installs it" ;;
*) echo "${missing[*]} are not installed: tools/install-deps package installs them" ;;
esac
exit 77
