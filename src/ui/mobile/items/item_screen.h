// What the screens made from the template `ItemScreen` have in common.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

// The items of the tutorial's lessons.
inline constexpr ItemId kCraftingTableItem = 800;
inline constexpr ItemId kWoodenPickaxeItem = 11011;
inline constexpr ItemId kBreadItem = 12502;

// The handlers of an `ItemScreenClose`, which each screen binds under its own names.
void PressCloseIcon(Frame* button);
void ReleaseCloseIcon(Frame* button);
void CloseOwnScreen(Frame* button);

// Checks and lights a `SideTab`, or unchecks and dims it.
void SetTabSelected(Frame* tab, bool selected);

// The tutorial's finger on the use button would point through an open screen, so it waits until that closes.
void SuspendEatingHint();
void ResumeEatingHint();

}  // namespace vorn::mobile
