// The fold-out list at the HUD's left edge, and the buttons beside it.
#pragma once

namespace vorn::mobile {

// Opens or closes this world's achievements.
void PlayAchievementBtn_OnClick();

}  // namespace vorn::mobile
