#!/usr/bin/env bash
# Random play from every kind of place, with refusals, late answers and mishaps between its bursts, never
# crashes, logs an error or leaves the player without a way on, and leaves a profile that loads.
#
# A long run sets these: MONKEY_SEEDS="$(seq 50)" MONKEY_STEPS=5000 MONKEY_STARTS="lobby guest"
# Two more starts, journey and desktop_journey, set out from the middle of any journey.
set -euo pipefail
shopt -s extglob
vorn=$(realpath "$1")
seeds=${MONKEY_SEEDS:-1}
steps=${MONKEY_STEPS:-600}
starts=${MONKEY_STARTS:-login lobby survival creative owner guest tutorial desktop_login desktop_lobby desktop_world}
burst=100
journeys=$(dirname "$0")/../journeys

# The same seed gives the same script on every machine, which $RANDOM wouldn't.
roll() { ((dice = (dice * 1103515245 + 12345) % 2147483648, rolled = dice / 65536 % $1, 1)); }
pick() {
  roll $#
  shift "$rolled"
  picked=$1
}

worlds() { printf 'call Standin_AddWorld %s\n' '青草原 0 0 0 0 1' '天空之城 1 1 0 0 2' '孤岛 2 0 0 0 3'; }
room_list() { printf '%s\n' 'tap LobbyFrameMultiPlayerBtn' 'tap LobbyFrameRoomBtn' 'wait 1'; }
riches() {
  printf 'give %s\n' '206 64' '200 20' '401 9' '11013 1' '11307 8' '12003 1' '12201 1' '12261 1' '12512 5' '801 2'
  printf 'call Standin_%s\n' 'AddExp 3000' 'SetCoins 500'
}

# One of these journeys, broken off somewhere: chance alone wouldn't get that far.
part_of() {
  pick "$@"
  roll "$(wc -l <"$picked")"
  head -n $((rolled + 1)) "$picked" | sed -E '/^(shot|expect)/d'
}

start() {
  case $1 in
    *login) ;;
    *lobby) echo 'start lobby' && worlds && echo 'call Standin_SetCoins 500' ;;
    survival)
      echo 'start world' && riches
      pick 'TapBlock '{800,801,802,824,833} 'TapMob '{3010,3404}
      echo "call Standin_$picked"
      ;;
    creative) echo 'start world creative' ;;
    desktop_world) echo 'start world' && riches ;;
    owner)
      echo 'start lobby' && worlds && room_list
      printf '%s\n' 'tap RoomFrameShortcutCreateBtn' 'tap CreateRoomArchiveBoxArchive1' \
        'tap CreateRoomFrameSetStartGameBtn' 'wait 6' 'expect PlayMainFrame shown'
      ;;
    guest)
      echo 'start lobby' && room_list
      pick 1 6
      printf '%s\n' "tap RoomListBoxRoom$picked" 'tap RoomFrameInfoStartGameBtn' 'wait 3' 'expect PlayMainFrame shown'
      ;;
    tutorial) part_of "$journeys/tutorial/whole_tutorial.vorn" ;;
    journey) part_of "$journeys"/!(desktop)/*.vorn ;;
    desktop_journey) part_of "$journeys"/desktop/*.vorn ;;
    *) echo "there is no start named $1" >&2 && exit 2 ;;
  esac
}

refusals=(
  'answer '{loginRoomServer,bindAccount,revive}' 0'
  'answer request'{EnterGame,LoginOnline,ModifyRole,CheckNickname}' 0'
  'answer request'{Create,Enter,Delete,Connect,Join,Down,OpenO,LockO,MemoO}'World 0'
  'answer request'{Pause,Continue,Abort}'OpenWorld 0'
  'answer request'{RoomList,RoomListByUin,RoomListByCollect,WatchAttention,WatchOWList}' 0'
  'answer requestBuddy'{Attention,AttentionDel,Find,Watch}' 0'
  'answer notifyServer'{ActivationCodeReward,AddNickModify,BuyItem,BuySkin,ConsumeVornCoin}' 1'
  'answer notifyServer'{SignReward,UnlockRole,UseAccountItem}' 1'
)
network=('call Standin_'{SetNetwork\ {0,1,1,1,2},SetLag\ {0,0,2,8},FailNextLoad,FailNextTransfer,NextPayment\ {0,1}\ 9})
mishaps=(
  'call Standin_'{Die,Die,CloseContainer,EndMatch,SkipDays\ 1,CloseRoom\ 20000{1,6},AddBuff\ {1,6}}
  'call Standin_'{TapMob\ {3010,3404},OpenContainer\ {chest\ 20,furnace\ 21}\ 8\ 20}
)

script() {
  start "$1"
  for ((done = 0; done < steps; done += burst)); do
    echo "monkey $burst"
    pick "${refusals[@]}" && echo "$picked"
    pick "${network[@]}" && echo "$picked"
    pick "${mishaps[@]}" && echo "$picked"
  done
  echo 'shot last.png'
}

status=0
for seed in $seeds; do
  for place in $starts; do
    folder=$(mktemp -d)
    dice=$(cksum <<<"$place $seed" | cut -d' ' -f1)
    script "$place" >"$folder/monkey.vorn"
    play=("$vorn" --seed "$seed" --profile profile)
    [[ $place == desktop_* ]] && play+=(--desktop)
    if (cd "$folder" && "${play[@]}" --script monkey.vorn && "${play[@]}" --script - <<<'start lobby'); then
      echo "held: $place, seed $seed, $steps steps"
      rm -rf "$folder"
    else
      echo "FAILED: $place, seed $seed; its script and profile are in $folder"
      status=1
    fi
  done
done
exit $status
