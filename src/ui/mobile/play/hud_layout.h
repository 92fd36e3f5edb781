// Which of the HUD's controls show in which kind of world.
#pragma once

namespace vorn::mobile {

void LayOutHud();

// The buttons and bars that change with riding. A ride type of 0 is on foot.
void SetLowerLeftFucBtn(int rideType);

// Achievements count only in the player's own survival worlds.
bool PlayAchievementBtnCanShow();

}  // namespace vorn::mobile
