#pragma once

#include "host/achievement_mgr.h"

namespace vorn::mobile {

// Announces an achievement, provided that its reward can be claimed.
void UpdateAchievementFinishTips(AchievementId id);

}  // namespace vorn::mobile
