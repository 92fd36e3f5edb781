// The options window over play, which both front ends have.
#pragma once

#include "host/registry.h"

namespace vorn {

// What the window asks of the front end that it is part of.
struct GameOptionActions {
  void (*hidePanels)() = nullptr;
  void (*hideInterface)() = nullptr;
};

void RegisterGameOptions(Registry& registry, GameOptionActions actions);

}  // namespace vorn
