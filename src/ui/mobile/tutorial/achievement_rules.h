// An achievement's state, from its prerequisites, its progress and its reward. The host only stores it.
#pragma once

#include <vector>

#include "host/achievement_mgr.h"

namespace vorn::mobile {

inline constexpr int ACHIEVEMENT_NUM_MAX = 80;  // of one group

// As `AchievementState`, but a reached goal whose reward waits is told apart from an active one.
enum class Standing { Locked, DoneElsewhere, Active, Reached, Claimed };

constexpr AchievementState StoredAs(Standing standing) {
  using enum AchievementState;
  constexpr AchievementState kStates[] = {Locked, DoneElsewhere, Active, Active, Claimed};
  return kStates[static_cast<int>(standing)];
}

// The screen is about this world's achievements, not the account's.
bool InWorldView();
// The account's view changes nothing of an achievement that belongs to a world.
bool MayChange(const AchievementDef& def);

// Null for an empty entry, and for one without a definition.
const AchievementDef* Prerequisite(AchievementId id);
std::vector<const AchievementDef*> AchievementsOf(AchievementGroup group);  // by id, as many as can be shown

// Also marks the reward of a reached goal as claimable. Prerequisites that form a cycle are all locked.
Standing GetAchievementState(const AchievementDef& def);

void StoreStanding(const AchievementDef& def, Standing standing);
void UpdateAchievementState(AchievementGroup group);

}  // namespace vorn::mobile
