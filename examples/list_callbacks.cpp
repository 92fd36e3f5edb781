// The smallest program that embeds Vorn: it links `vorn::core` alone, and prints what an engine can call.
#include <iostream>

#include "gameplay/gameplay.h"
#include "ui/mobile/front_end.h"

int main() {
  vorn::Registry registry;
  vorn::mobile::RegisterFrontEnd(registry);
  vorn::gameplay::RegisterGameplay(registry);
  for (const std::string_view name : registry.callbackNames()) std::cout << name << '\n';

  // This one needs nothing of the engine, so it can be called before any host object exists.
  return registry.call("TicksOnPoint", 40, 20) == vorn::ToValue(true) ? 0 : 1;
}
