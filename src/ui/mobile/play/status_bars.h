// The HUD's bars of health, food and experience.
#pragma once

#include <string>

namespace vorn {
class Mob;
}

namespace vorn::mobile {

// Sets the bars to the player's present values, without gliding.
void ResetStatusBars();

void PaintRideHp(Mob& mount);

// A count of stars that fits the HUD's badge.
std::string StarBadgeText(int stars);

}  // namespace vorn::mobile
