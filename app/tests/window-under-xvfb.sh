#!/usr/bin/env bash
# The window path end to end: parkway under a real X server (Xvfb) on the "ingame" scene. Mouse
# clicks sent through the server must reach a UI button (the "Top" camera button logs the camera
# change), and the screenshot taken after the last frame must not be one flat colour.
#   window-under-xvfb.sh PARKWAY PNG_COLOURS
set -uo pipefail
parkway=$1
png_colours=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps installs it)"; exit 77; }
done
dir=$(mktemp -d "${TMPDIR:-/tmp}/parkway-xvfb-$$-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# A free display number: Xvfb picks one and writes it to the descriptor we hand it.
exec 5> "$dir/display"
Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp > "$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s "$dir/display" ]] && break; sleep 0.1; done
[[ -s "$dir/display" ]] || { echo "FAIL: Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"

# PARKWAY_PRELOAD: libraries loaded into the game first (the sanitizer build keeps the GL driver).
run=("$parkway")
[[ -n "${PARKWAY_PRELOAD:-}" ]] && run=(env "LD_PRELOAD=$PARKWAY_PRELOAD" "$parkway")
# Frames run on a fixed step, so the run's length in frames is known; 900 frames leave time to click.
"${run[@]}" --scene ingame --frames 900 --fixed-dt 0.0166667 --data-dir "$dir/data" --log "$dir/log.txt" \
  --screenshot "$dir/shot.png" > "$dir/out.txt" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Parkway$' 2>/dev/null | head -n1)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "FAIL: no Parkway window appeared"; cat "$dir/out.txt"; exit 1; }
# The window shows before the renderer behind it is made and logged: wait for the line a little.
for _ in $(seq 50); do grep -q "Platform: window" "$dir/log.txt" && break; sleep 0.1; done
grep -q "Platform: window" "$dir/log.txt" || { echo "FAIL: the game did not say it runs in a window"; cat "$dir/log.txt"; exit 1; }

# The "Top" camera button: 1280x720 reference layout, right edge -70, 260 from the top.
clicked=""
for tries in $(seq 40); do
  sleep 0.25
  xdotool mousemove --window "$window" 1210 260 click 1
  if grep -q "changetoTopCamera" "$dir/log.txt"; then clicked=yes; echo "clicked after $tries tries"; break; fi
  kill -0 "$game_pid" 2>/dev/null || break
done

wait "$game_pid"
status=$?
game_pid=""
[[ $status -eq 0 ]] || { echo "FAIL: parkway exited with $status"; tail -n 30 "$dir/out.txt"; exit 1; }
[[ -n "$clicked" ]] || { echo "FAIL: the click never reached the Top camera button"; tail -n 30 "$dir/log.txt"; exit 1; }
colours=$("$png_colours" "$dir/shot.png") || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshot: $colours"
read -r size count <<< "$colours"
[[ "$size" == "1280x720" ]] || { echo "FAIL: the screenshot is $size, not the window's 1280x720"; exit 1; }
(( count > 8 )) || { echo "FAIL: the screenshot is nearly one flat colour ($count colours)"; exit 1; }
echo "PASS"
