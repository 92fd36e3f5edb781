// The PC front end, as a host sees it.
#pragma once

#include "host/registry.h"

namespace vorn::desktop {

// Resets every screen's state and registers its handlers and callbacks. Call it before building any frame.
// `playEnded` runs whenever the player has left a world, for the boxes that another front end lends.
void RegisterFrontEnd(Registry& registry, void (*playEnded)());

// Gives the world its input back, unless a window is still open over it. The pause menu belongs to the
// phone's set, so whoever joins the two has it call this when it closes.
void ResumePlay();

}  // namespace vorn::desktop
