/*
 * Judges achievements from their prerequisites, progress and reward, and writes back only the
 * coarser state that the host keeps. GetAchievementState starts the walk with a fresh map,
 * StandingOf follows the prerequisites, and OwnStanding judges the achievement itself once they
 * have passed. UpdateAchievementState does this for a whole group. The current view decides
 * through MayChange whether a result may be written.
 */
#include "ui/mobile/tutorial/achievement_rules.h"

#include <map>

#include "host/account_manager.h"
#include "ui/mobile/common/shared_state.h"

namespace vorn::mobile {
namespace {

constexpr AchievementId kFirstId = 1000;
constexpr int ACHIEVEMENT_MAX_LIST = 1000;

Standing OwnStanding(const AchievementDef& def) {
  // Progress comes first: at 4 of 5 the achievement is Active, whatever its reward state says.
  if (AchievementMgr->getAchievementArryNum(def.ID) < def.GoalNum) return Standing::Active;
  const RewardState reward = AchievementMgr->getAchievementRewardState(def.ID);
  if (reward == RewardState::Claimed) return Standing::Claimed;
  if (reward != RewardState::Claimable && MayChange(def)) {
    AchievementMgr->setAchievementRewardState(def.ID, RewardState::Claimable);
  }
  return Standing::Reached;
}

// Each achievement is visited once, and counts as locked until its prerequisites have been seen.
Standing StandingOf(const AchievementDef& def, std::map<AchievementId, Standing>& seen) {
  // The Locked placeholder also ends a cycle, since a second visit returns it. Insertions by the
  // recursion leave this map iterator valid for the final write.
  const auto [entry, isNew] = seen.emplace(def.ID, Standing::Locked);
  if (!isNew) return entry->second;
  for (const AchievementId id : def.FrontID) {
    const AchievementDef* front = Prerequisite(id);
    // A prerequisite without a definition is skipped and locks nothing.
    if (front && StandingOf(*front, seen) < Standing::Reached) return Standing::Locked;
  }
  return entry->second = OwnStanding(def);
}

}  // namespace

bool InWorldView() { return playState.AchievementFrameType == AchievementScope::World; }

bool MayChange(const AchievementDef& def) { return InWorldView() || def.Type == AchievementScope::Account; }

const AchievementDef* Prerequisite(AchievementId id) {
  return id > 0 ? AchievementMgr->getAchievementDef(id) : nullptr;
}

std::vector<const AchievementDef*> AchievementsOf(AchievementGroup group) {
  std::vector<const AchievementDef*> members;
  for (int i = 0; i < ACHIEVEMENT_MAX_LIST && std::ssize(members) < ACHIEVEMENT_NUM_MAX; ++i) {
    const AchievementDef* def = AchievementMgr->getAchievementDef(kFirstId + i);
    if (def && def->Group == group) members.push_back(def);
  }
  return members;
}

Standing GetAchievementState(const AchievementDef& def) {
  std::map<AchievementId, Standing> seen;
  const Standing standing = StandingOf(def, seen);
  const bool doneElsewhere = standing == Standing::Locked && def.Type == AchievementScope::World &&
                             AccountManager->uniAchievementFinish(def.ID);
  return doneElsewhere ? Standing::DoneElsewhere : standing;
}

void StoreStanding(const AchievementDef& def, Standing standing) {
  // Active and Reached are stored alike, so a step from one to the other writes nothing.
  if (MayChange(def) && AchievementMgr->getAchievementState(def.ID) != StoredAs(standing)) {
    AchievementMgr->setAchievementState(def.ID, StoredAs(standing));
  }
}

void UpdateAchievementState(AchievementGroup group) {
  for (const AchievementDef* def : AchievementsOf(group)) StoreStanding(*def, GetAchievementState(*def));
}

}  // namespace vorn::mobile
