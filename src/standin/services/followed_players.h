// Asking the servers about other players.
#pragma once

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class FollowedPlayerService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  bool requestBuddyWatch(Uin player) override;
  int getBuddyModel(Uin player) override;
  int getBuddySkinModel(Uin player) override;
};

}  // namespace vorn::standin
