#!/usr/bin/env bash
# The real program, in a window, answers real mouse events: an egg is dragged to the pedestal and
# accepted. Run it under xvfb-run with the program's path.
set -euo pipefail
data=$(mktemp -d)
SDL_VIDEODRIVER=x11 "$1" --data-dir "$data" --size 540x960 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

logged() { grep -qs "$1" "$data/eggshelf.log"; }
fail() { echo "$1" >&2; cat "$data/eggshelf.log" >&2; exit 1; }
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.15; }

for _ in $(seq 600); do logged "Aplication loaded" && break; sleep 0.2; done
logged "Aplication loaded" || fail "the game did not start"
window=$(xdotool search --name '^Eggshelf$' | head -n 1)

# The eggs fall differently every time, so feel around the basket for one.
for try in $(seq 0 44); do
  point $((270 + (try % 3 - 1) * 60)) $((370 + (try / 3 % 3 - 1) * 50))
  xdotool mousedown 1 sleep 0.15
  for y in 480 560 640 690 690; do point 270 $y; done
  xdotool mouseup 1 sleep 0.8
  point 270 870
  xdotool mousedown 1 sleep 0.1 mouseup 1 sleep 0.5
  logged "foil chunk start" && break
done
logged "foil chunk start" || fail "no egg could be chosen"

# Four taps in the top left corner open the diagnostics menu, whose buttons work.
for _ in 1 2 3 4; do point 20 20; xdotool click 1 sleep 0.2; done
point 358 82
xdotool click 1 sleep 0.5
logged "\[DebugMenu\] No unsupported shaders" || fail "the diagnostics menu did not open"
point 480 82
xdotool click 1 sleep 0.3

kill -TERM $game
wait $game || fail "the game did not end cleanly"
! logged "^error:" || fail "the game logged an error"
