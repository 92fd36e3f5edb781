// The players whom the account follows, and asking the servers about other players.
#pragma once

#include <vector>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class FollowedPlayerService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool requestBuddyWatch(Uin player) override;
  int getBuddyNum() override;
  Uin getBuddyUin(int index) override;
  std::string getBuddyName(Uin player) override;
  int getBuddyModel(Uin player) override;
  int getBuddySkinModel(Uin player) override;

 private:
  std::vector<Uin> followed_;
};

}  // namespace vorn::standin
