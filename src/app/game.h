// One front end and the gameplay callbacks, running on the stand-in.
#pragma once

#include <memory>
#include <string>

#include "host/registry.h"
#include "standin/machine.h"

namespace vorn::app {

// The data folder of the checkout that the program was built from.
std::string BundledDataFolder();

class Game {
 public:
  // Starts up as far as the first screen. Throws `standin::BadData`.
  explicit Game(standin::MachineOptions options);

  Registry& registry() { return registry_; }
  standin::Machine& machine() { return *machine_; }

 private:
  Registry registry_;
  std::unique_ptr<standin::Machine> machine_;
};

}  // namespace vorn::app
