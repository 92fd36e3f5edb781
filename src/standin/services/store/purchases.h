// The store's server: it sells props, roles, talents and skins, and keeps what the account has bought.
#pragma once

#include <map>

#include "host/account_data.h"
#include "standin/service.h"

namespace vorn::standin {

class PurchaseService : public virtual AccountData, public Service {
 public:
  using Service::Service;

  void tick(double seconds) override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  int getAlreadyBuyNum(int limitId) override;
  void addAlreadyBuyNum(int limitId, int purchases) override;
  int notifyServerBuyItem(int productId) override;
  int getGenuisLv(int roleModel) override;
  int notifyServerUnlockRole(int roleModel, int level) override;
  EpochSeconds getSkinTime(int skin) override;
  int notifyServerBuySkin(int skin, int option) override;

  void count(int limitId, int purchases = 1);
  // The role that an account begins with is its own without a purchase, and is kept when it takes another.
  int talentLevel(int roleModel) const;
  void keepRole(int roleModel) { bought_.talents.try_emplace(roleModel, 0); }
  bool ownsSkin(int skin) const { return bought_.skinTimes.contains(skin); }

 private:
  struct Bought {
    std::map<int, int> counters;
    std::map<int, int> talents;  // by role model
    std::map<int, EpochSeconds> skinTimes;
  };

  int counted(int limitId) const;
  EpochSeconds skinTime(int skin) const;

  Bought bought_;
};

}  // namespace vorn::standin
