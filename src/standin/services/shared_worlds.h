// The worlds that other players share, from data/definitions/shared_worlds.json.
#pragma once

#include <set>
#include <vector>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

// Joins a fixed catalogue, the same for all accounts, with a set of ratings that is replaced on
// each account load.
class SharedWorldService : public virtual IAccountManager, public Service {
 public:
  explicit SharedWorldService(Machine& machine);

  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool isGradeOW(WorldId sharedWorld) override;

  const WorldDesc* findShared(WorldId world) const;

 private:
  // Filled only by the constructor, so pointers from `findShared` stay valid.
  std::vector<WorldDesc> catalogue_;
  std::set<WorldId> rated_;
};

}  // namespace vorn::standin
