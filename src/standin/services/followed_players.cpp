#include "standin/services/followed_players.h"

#include "standin/machine.h"
#include "standin/services/network.h"
#include "standin/services/other_players.h"
#include "standin/services/watched_player.h"

namespace vorn::standin {

bool FollowedPlayerService::requestBuddyWatch(Uin player) {
  VORN_CALL(player);
  if (!machine().get<NetworkService>().online()) return false;
  machine().after(kServerDelay, [this, player] {
    const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
    machine().get<WatchedPlayerService>().watch(found);
    machine().post(found ? GE_WATCHBUDDY_SUCCESS : GIE_NET_ANOMALY);
  });
  return true;
}

int FollowedPlayerService::getBuddyModel(Uin player) {
  VORN_CALL(player);
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->model : 0;
}

int FollowedPlayerService::getBuddySkinModel(Uin player) {
  VORN_CALL(player);
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->skinid : 0;
}

}  // namespace vorn::standin
