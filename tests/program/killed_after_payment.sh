#!/usr/bin/env bash
# Coins that the player was told are credited are still there when the program is killed a moment later.
set -euo pipefail
vorn=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# Pictures keep the program busy after the paid result, on a clock that no longer moves.
{
  printf '%s\n' "start lobby" "call Standin_SetChannel 1 false" "call Standin_SetCoins 0" \
    "tap LobbyFrameCollectBtn" "tap StoreFrameVornCoinBtn" "tap VornCoinItem3" "wait 1.05" \
    "expect GameTipsFrame1 text 充值成功"
  for ((i = 0; i < 5000; i++)); do echo "shot told.png"; done
} >paying.vorn

"$vorn" --profile profile --script paying.vorn &
until [[ -e told.png ]]; do
  kill -0 $!
  sleep 0.01
done
kill -KILL $! 2>/dev/null || true
wait $! 2>/dev/null || true

"$vorn" --profile profile --script - <<'END'
start lobby
tap LobbyFrameCollectBtn
expect StoreFrameMyVornCoinFont text 60
END
