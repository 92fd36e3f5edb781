#!/usr/bin/env bash
# A paid charge is still there when the program is killed a moment after the paid result: credited when the
# player was told so, and otherwise credited at the next start.
set -euo pipefail
vorn=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# Plays up to the paid result and what it shows, then pictures keep the program busy on a clock that no
# longer moves, until it is killed.
paid_then_killed() {
  local case=$1 before=$2 after=$3
  {
    printf '%s\n' "start lobby" "call Standin_SetChannel 1 false" "call Standin_SetCoins 0" \
      "tap LobbyFrameCollectBtn" "tap StoreFrameVornCoinBtn" "$before" "tap VornCoinItem3" "wait 1.05" "$after"
    for ((i = 0; i < 5000; i++)); do echo "shot $case.png"; done
  } >"$case.vorn"

  "$vorn" --profile "$case" --script "$case.vorn" &
  until [[ -e $case.png ]]; do
    kill -0 $!
    sleep 0.01
  done
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true

  "$vorn" --profile "$case" --script - <<'END'
start lobby
tap LobbyFrameCollectBtn
expect StoreFrameMyVornCoinFont text 60
END
}

paid_then_killed told "# the server is told" "expect GameTipsFrame1 text 充值成功"
paid_then_killed unreported "answer notifyServerCharge -1" "expect MessageBoxFrameDesc text 付款已经完成"
