#include "standin/services/followed_players.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/network.h"
#include "standin/services/other_players.h"
#include "standin/services/watched_player.h"

namespace vorn::standin {

void FollowedPlayerService::start() {
  machine().registry().expose("Standin_Follow", [this](Uin player) {
    if (!machine().get<OtherPlayers>().find(player) || std::ranges::count(followed_, player) > 0) return;
    followed_.push_back(player);
    machine().changed();
  });
}

void FollowedPlayerService::loadAccount(const Json& saved) {
  followed_ = saved.value("followedPlayers", std::vector<Uin>{});
}

void FollowedPlayerService::saveAccount(Json& saved) { saved["followedPlayers"] = followed_; }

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

int FollowedPlayerService::getBuddyNum() {
  VORN_CALL();
  return static_cast<int>(followed_.size());
}

Uin FollowedPlayerService::getBuddyUin(int index) {
  return index >= 0 && index < std::ssize(followed_) ? followed_[index] : 0;
}

std::string FollowedPlayerService::getBuddyName(Uin player) {
  VORN_CALL(player);
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->nickname : "";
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
