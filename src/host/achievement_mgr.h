// Achievements: their definitions, the player's progress and the one being tracked.
#pragma once

#include <array>
#include <string>

#include "host/types.h"

namespace vorn {

using AchievementId = int;

enum class AchievementScope { World = 1, Account = 2 };
enum class AchievementState { Locked, DoneElsewhere, Active, Claimed };  // active until it is claimed
enum class AchievementGroup { None, Novice, Main, Production, Fight, Other, Extremity };
enum class RewardState { None, Claimable, Claimed };
enum class AchievementReward { Item, Stars, Coins };

struct AchievementDef {
  AchievementId ID = 0;
  AchievementScope Type = AchievementScope::Account;
  AchievementGroup Group = AchievementGroup::None;
  std::string Name;
  std::string Desc;
  std::string TrackDesc;
  ItemId IconID = 0;
  int GoalNum = 0;
  std::array<AchievementId, 4> FrontID{};  // its prerequisites; 0 none
  int GridX = 1, GridY = 1;                // its cell in the tree, from 1
  static constexpr std::size_t kRewards = 2;
  std::array<AchievementReward, kRewards> RewardType{};
  std::array<int, kRewards> RewardID{};  // the item; above 0 for any reward that is shown
  std::array<int, kRewards> RewardNum{};
};

class IAchievementMgr {
 public:
  virtual ~IAchievementMgr() = default;

  virtual int getAchievementSize() = 0;
  virtual const AchievementDef* getAchievementDef(AchievementId id) = 0;
  virtual AchievementState getAchievementState(AchievementId id) = 0;
  virtual void setAchievementState(AchievementId id, AchievementState state) = 0;
  virtual RewardState getAchievementRewardState(AchievementId id) = 0;
  virtual void setAchievementRewardState(AchievementId id, RewardState state) = 0;
  virtual int getAchievementArryNum(AchievementId id) = 0;  // progress towards `GoalNum`
  virtual AchievementId getCurTrackID() = 0;
  virtual void setCurTrackID(AchievementId id) = 0;  // 0 none
};

inline IAchievementMgr* AchievementMgr = nullptr;

}  // namespace vorn
