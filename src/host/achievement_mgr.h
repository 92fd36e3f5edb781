// Achievements: their definitions, the player's progress and the one being tracked.
#pragma once

#include <string>

#include "host/types.h"

namespace vorn {

using AchievementId = int;

enum class AchievementScope { World = 1, Account = 2 };
enum class AchievementState { Locked, DoneElsewhere, Active, Claimed };

struct AchievementDef {
  AchievementId ID = 0;
  AchievementScope Type = AchievementScope::Account;
  std::string Name;
  ItemId IconID = 0;
  int GoalNum = 0;
};

class IAchievementMgr {
 public:
  virtual ~IAchievementMgr() = default;

  virtual int getAchievementSize() = 0;
  virtual const AchievementDef* getAchievementDef(AchievementId id) = 0;
  virtual AchievementState getAchievementState(AchievementId id) = 0;
  virtual int getAchievementArryNum(AchievementId id) = 0;  // progress towards `GoalNum`
  virtual AchievementId getCurTrackID() = 0;
  virtual void setCurTrackID(AchievementId id) = 0;  // 0 none
};

inline IAchievementMgr* AchievementMgr = nullptr;

}  // namespace vorn
