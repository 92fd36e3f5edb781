#include "app/game.h"

#include "gameplay/gameplay.h"
#include "ui/mobile/front_end.h"

namespace vorn::app {

Game::Game(standin::MachineOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = BundledDataFolder();
  mobile::RegisterFrontEnd(registry_);
  gameplay::RegisterGameplay(registry_);
  machine_ = std::make_unique<standin::Machine>(std::move(options), registry_);
  machine_->loadUi({"shared", "mobile"});
}

}  // namespace vorn::app
