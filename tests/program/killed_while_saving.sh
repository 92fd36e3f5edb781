#!/usr/bin/env bash
# Whenever the program is killed, the profile still loads and still holds the account and its world.
set -euo pipefail
vorn=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play() { "$vorn" --profile "$folder" --script -; }

play <<<$'start lobby\ncall Standin_AddWorld 留下来 0 0 0 0 1'
{
  echo "start lobby"
  for ((i = 0; i < 20000; i++)); do printf 'call Standin_SetCoins %d\nwait 0.3\n' $i; done
} >"$folder/saving.vorn"

for round in 1 2 3 4 5 6; do
  before=$(stat -c %y "$folder/profile.json")
  "$vorn" --profile "$folder" --script "$folder/saving.vorn" &
  while [[ $(stat -c %y "$folder/profile.json") == "$before" ]]; do
    kill -0 $!
    sleep 0.01
  done
  sleep "0.0$round"
  kill -KILL $!
  wait $! 2>/dev/null || true
  play <<<$'start lobby\nexpect ArchiveBtn1SlidingFrameContentName text 留下来'
done
