#!/usr/bin/env bash
# Runs parkway on a data folder of its own, removed afterwards, so parallel and repeated test runs
# never share a save: in-fresh-folder.sh PARKWAY [FLAGS...]
set -uo pipefail
parkway=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/parkway-app-$$-XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$parkway" "$@" --data-dir "$dir"
