// What the three parts of the achievement screen (its tabs, its tree and its details) ask of each other.
#pragma once

#include "host/achievement_mgr.h"

namespace vorn::mobile {

struct AchievementChoice {
  AchievementGroup CurAchievementGroup = AchievementGroup::None;
  AchievementId CurChooseAchievementId = 0;
};
inline AchievementChoice achievementChoice;

// The tabs.
void CountClaim();  // against the current group's badge and the HUD's
void UpdateAchievementPoint();

// The tree, which shows the current group.
void FindAchievementButtons();
void UpdateAchievementInfo();
void UpdateOneAchievementInfo(AchievementId id);
void UpdateSlidingFrameSize();
void UpdateAchievementBtnHalo(AchievementId id);
void UpdateAchievementEye();
bool PlayClaimBurst(AchievementId id);  // false: it has no button

// The details.
void ChooseAchievement(AchievementId id);
void SetDefaultAchievementShow();
void UpdateTrackInfo();

}  // namespace vorn::mobile
