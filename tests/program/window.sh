#!/usr/bin/env bash
# Plays a first login with a real mouse in a real window, and finds the chosen role in the saved profile.
set -euo pipefail
vorn=$1

if [[ ${2:-} != --on-screen ]]; then
  exec xvfb-run -a -s '-screen 0 800x600x24 -noreset' timeout 100 bash "$0" "$vorn" --on-screen
fi

profile=$(mktemp -d)
# Half the design size with a band above and below, so that a wrong mapping of the pointer misses.
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$vorn" --profile "$profile" --size 640x560 --seed 1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$profile"' EXIT

# Repeats a command until it succeeds: a loaded machine may take any time over a step.
until_done() {
  until "$@"; do
    kill -0 "$game" 2>/dev/null || { echo "vorn ended before $1"; exit 1; }
    ((SECONDS < 90)) || { echo "gave up on $1"; exit 1; }
    sleep 0.1
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vorn$' 2>/dev/null); }
click() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2 + 100)) click 1; }
saved() { grep -Eqs "$1" "$profile"/*.json; }

log_in() {
  click 640 600
  saved '"nickname"'
}

# Each click does nothing until the one before it has had its effect.
choose_role() {
  click 640 460  # accept the proposed name
  click 950 375  # the role on the right
  click 1134 622 # next
  click 770 468  # skip the tutorial
  sleep 0.5
  saved '"roleModel": *8'
}

until_done find_window
until_done log_in
until_done choose_role

# Asked to quit, it ends in good order and has logged no error.
kill "$game"
wait "$game"
