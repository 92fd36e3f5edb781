// The HUD's tracker of one achievement, by default the current task of the main line.
#pragma once

#include "host/achievement_mgr.h"

namespace vorn::mobile {

// The first main task that is active and short of its goal, or 0.
AchievementId GetCurMainTaskId();

void UpdateTaskTrackFrame();

}  // namespace vorn::mobile
