// The phone front end, as a host sees it.
#pragma once

#include "host/registry.h"

namespace vorn::mobile {

// Resets every screen's state and registers its handlers and callbacks. Call it before building any frame.
void RegisterFrontEnd(Registry& registry);

}  // namespace vorn::mobile
