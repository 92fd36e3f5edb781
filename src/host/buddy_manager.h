// Other players, and the actors of the role views.
#pragma once

#include "host/model_actor.h"
#include "host/types.h"

namespace vorn {

// The profile that `requestBuddyWatch` fetched.
class BuddyInfo {
 public:
  virtual ~BuddyInfo() = default;

  virtual int getModel() = 0;
  virtual int getSkinMode() = 0;
};

class IBuddyManager {
 public:
  virtual ~IBuddyManager() = default;

  // Actors; null for an unknown one. A role's index is its model less 1.
  virtual ModelActor* getSelectRole(int roleIndex) = 0;
  virtual ModelActor* getSelectRoleSkin(int skin) = 0;
  virtual ModelActor* getAccountHorse(int mount, int level) = 0;

  // Other players.
  virtual BuddyInfo* getWatchBuddyInfo() = 0;
};

inline IBuddyManager* BuddyManager = nullptr;

}  // namespace vorn
