// The HUD's bars of health, food and experience.
#pragma once

namespace vorn {
class Mob;
}

namespace vorn::mobile {

// Sets the bars to the player's present values, without gliding.
void ResetStatusBars();

void PaintRideHp(Mob& mount);

}  // namespace vorn::mobile
