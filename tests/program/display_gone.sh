#!/usr/bin/env bash
# When the X server goes away under a window, the program ends at once, without a crash.
set -euo pipefail
vorn=$1

profile=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$profile/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$profile"' EXIT
until [[ -s $profile/display ]]; do
  kill -0 "$server"
  sleep 0.05
done
export DISPLAY=:$(<"$profile/display")

SDL_VIDEODRIVER=x11 "$vorn" --profile "$profile" --seed 1 2>"$profile/errors" &
game=$!
until xdotool search --onlyvisible --name '^Vorn$' >/dev/null 2>&1; do
  kill -0 "$game"
  ((SECONDS < 60)) || { echo "no window"; exit 1; }
  sleep 0.1
done
sleep 0.5

kill "$server"
wait "$server" || true
for ((i = 0; i < 100; i++)); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$game" 2>/dev/null; then
  echo "vorn still runs 5 seconds after its display went away"
  exit 1
fi
status=0
wait "$game" || status=$?
# The X library ends the program with status 1; a signal would give more than 128.
((status < 128)) || { cat "$profile/errors"; echo "vorn ended with $status"; exit 1; }
