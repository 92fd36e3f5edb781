// The fold-out list at the HUD's left edge, and the buttons beside it.
#pragma once

namespace vorn::mobile {

// Whether the list, or its handle while it is folded, carries the mark of a reward to claim.
void SetLeftGongNengFrameTag(bool isShow);

// Opens or closes this world's achievements.
void PlayAchievementBtn_OnClick();

}  // namespace vorn::mobile
