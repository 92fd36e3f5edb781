// The goals of the instance maps.
#pragma once

namespace vorn::mobile {

// Before the tracker shows. What has been reached on that map stays reached.
void SetCurIntanceGoal(int mapId);

// Forgets all progress, for the next world.
void ClearInstanceData();

}  // namespace vorn::mobile
