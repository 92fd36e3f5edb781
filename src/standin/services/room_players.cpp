/*
 * Lists the other players in the open world, copied from `OtherPlayers` as they join and dropped
 * when the world closes.
 */
#include "standin/services/room_players.h"

#include <fmt/core.h>

#include "host/account_manager.h"
#include "standin/machine.h"
#include "standin/services/other_players.h"

namespace vorn::standin {

void RoomPlayerService::start() {
  machine().registry().expose("Standin_AddRoomPlayer", [this](Uin player) { join(player); });
}

void RoomPlayerService::onWorldClosed() {
  self_ = {};
  others_.clear();
}

void RoomPlayerService::join(Uin player) {
  if (const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player)) {
    // May move the vector's storage, so a pointer from `getPlayerBriefInfo` shouldn't be kept
    // across a join.
    others_.push_back(*found);
  } else {
    machine().log().error(fmt::format("no player has the number {}", player));
  }
}

int RoomPlayerService::getNumPlayerBriefInfo() { return static_cast<int>(others_.size()); }

const PlayerBriefInfo* RoomPlayerService::getPlayerBriefInfo(int index) {
  // Index -1 means the player, whose entry is refilled from the account at each request; others
  // run from 0 to the count less one.
  if (index != -1) return index >= 0 && index < getNumPlayerBriefInfo() ? &others_[index] : nullptr;
  self_.uin = AccountManager->getUin();
  self_.nickname = AccountManager->getNickName();
  self_.skinid = AccountManager->getRoleSkinModel();
  self_.model = AccountManager->getRoleModel();
  return &self_;
}

}  // namespace vorn::standin
