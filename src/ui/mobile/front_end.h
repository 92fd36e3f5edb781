// The phone front end, as a host sees it.
#pragma once

#include "host/registry.h"

namespace vorn::mobile {

// Resets every screen's state and registers its handlers and callbacks. Call it before building any frame.
void RegisterFrontEnd(Registry& registry);

// In its place, beside another front end: only the pause menu, the options window and the settings, with the
// boxes, toasts, countdowns and the charge road that they need, and the account items that a world uses and
// hands out.
// `menuClosed` runs whenever the pause menu or the settings have closed.
void RegisterMenus(Registry& registry, void (*menuClosed)());

// Closes the boxes that ask about the world that the player has just left; questions about paying stay.
// Beside another front end, that one calls it.
void CloseWorldBoxes();

}  // namespace vorn::mobile
