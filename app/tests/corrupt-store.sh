#!/usr/bin/env bash
# The game must start when its stored settings file is garbage, keeping the bad file aside.
set -euo pipefail
parkway=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
head -c 4096 /dev/urandom > "$dir/prefs.db"
"$parkway" --headless --frames 3 --fixed-dt 0.02 --data-dir "$dir" 2> "$dir/err.txt"
ls "$dir" | grep -q '^prefs.db.corrupt-' || { echo "bad store was not moved aside"; ls "$dir"; exit 1; }
grep -q prefs.db "$dir/err.txt" || { echo "no error line about the store"; cat "$dir/err.txt"; exit 1; }
echo "started with a corrupt store; it was kept aside"
