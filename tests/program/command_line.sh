#!/usr/bin/env bash
# The exit statuses, the list of names, and the tour that stands in for a window.
set -u
vorn=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# Usage: check STATUS TEXT ARGUMENT...
check() {
  local output status
  output=$("$vorn" "${@:3}" 2>&1)
  status=$?
  [[ $status == "$1" && $output == *"$2"* ]] && return
  echo "vorn ${*:3}: expected status $1 and \"$2\", got $status and: ${output:0:300}"
  failures=1
}

check 0 "handler LobbyFrame_OnShow" --list
check 2 "--size" --size 12
check 2 "missing.vorn" --script "$folder/missing.vorn"
check 2 "/dev/zero: this is no regular file" --script /dev/zero
check 2 "stdin: the file is larger than" --script - </dev/zero
check 0 "" --script - <<<"expect LoginScreenFrame shown"
check 1 "stdin:1:" --script - <<<"expect LoginScreenFrame hidden"
check 2 "stdin:1:" --script - <<<"leap"

unset DISPLAY WAYLAND_DISPLAY
XDG_DATA_HOME=$folder/data XDG_CACHE_HOME=$folder/cache check 0 "$folder/cache/vorn/tour" --size 320x180
compgen -G "$folder/cache/vorn/tour/*.png" >/dev/null || { echo "the tour left no pictures" && failures=1; }
[[ ! -e $folder/data ]] || { echo "the tour wrote into the player's data folder" && failures=1; }
exit $failures
