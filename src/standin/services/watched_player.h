// The profile that was fetched last.
#pragma once

#include "host/buddy_manager.h"
#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

// Hands itself out as the buddy info, answering from the profile last given to watch(). That
// profile isn't owned and has to outlive its use. Without one, callers get null, since the getters
// read through the pointer.
class WatchedPlayerService : public virtual IBuddyManager, public Service, private BuddyInfo {
 public:
  using Service::Service;

  void loadAccount(const Json& /*saved*/) override { player_ = nullptr; }

  BuddyInfo* getWatchBuddyInfo() override { return player_ ? this : nullptr; }

  void watch(const PlayerBriefInfo* player) { player_ = player; }

 private:
  int getModel() override { return player_->model; }
  int getSkinMode() override { return player_->skinid; }

  const PlayerBriefInfo* player_ = nullptr;
};

}  // namespace vorn::standin
