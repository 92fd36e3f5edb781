// The PC front end, as a host sees it.
#pragma once

#include "host/registry.h"

namespace vorn::desktop {

// Resets every screen's state and registers its handlers and callbacks. Call it before building any frame.
void RegisterFrontEnd(Registry& registry);

// Gives the world its input back, unless a window is still open over it. The pause menu belongs to the
// phone's set, so whoever joins the two has it call this when it closes.
void ResumePlay();

}  // namespace vorn::desktop
