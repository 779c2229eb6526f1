#!/usr/bin/env bash
# Bad flag values are refused, and a second copy on a data folder in use stops before touching it.
set -uo pipefail
parkway=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/parkway-single-$$-XXXXXX")
first=
cleanup() {
    [[ -n "$first" ]] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for flags in '--data-dir ""' '--frames 99999999999999999999999' '--frames -1' '--resources /no/such/folder' \
    '--level 2' '--autoplay --level 0' '--autoplay --level 999' '--autoplay --car ../Level/Level1' \
    '--autoplay --car nosuchcar' '--autoplay --car ""' '--autoplay --level 2 --scene Garage'; do
    eval "\"$parkway\" --headless --fixed-dt 0.02 $flags" > /dev/null 2> "$dir/err.txt"
    code=$?
    [[ $code -eq 2 ]] || fail "parkway $flags exited with $code, expected 2 (a refused flag)"
done

# The first copy runs in real time for hours; it holds the folder once its store exists.
"$parkway" --headless --frames 1000000 --data-dir "$dir" 2> /dev/null &
first=$!
for _ in $(seq 100); do [[ -e "$dir/prefs.db" ]] && break; sleep 0.1; done
[[ -e "$dir/prefs.db" ]] || fail "the first copy never opened its store"

"$parkway" --headless --frames 3 --fixed-dt 0.02 --data-dir "$dir" > /dev/null 2> "$dir/err.txt"
code=$?
[[ $code -eq 1 ]] || fail "the second copy exited with $code, expected 1"
grep -qxF "another Parkway is running on $dir" "$dir/err.txt" || fail "no message: $(cat "$dir/err.txt")"

kill -KILL "$first"
wait "$first" 2>/dev/null
first=
"$parkway" --headless --frames 3 --fixed-dt 0.02 --data-dir "$dir" > /dev/null 2>&1 ||
    fail "a copy could not start after the first one was killed"
echo "flags refused; a second copy was stopped; the lock went with the killed copy"
