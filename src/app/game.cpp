/*
 * Builds a game in a fixed order: the chosen front end and the gameplay callbacks fill the
 * registry, then the machine is made with that registry, and last the front end's layouts are
 * loaded.
 */
#include "app/game.h"

#include "gameplay/gameplay.h"
#include "ui/desktop/front_end.h"
#include "ui/mobile/front_end.h"

namespace vorn::app {
namespace {

using Layouts = std::vector<std::string>;

Layouts RegisterPhone(Registry& registry) {
  mobile::RegisterFrontEnd(registry);
  return {"shared", "mobile"};
}

// The desktop has no pause menu of its own.
Layouts RegisterDesktop(Registry& registry) {
  // Each side is handed a function of the other's: the desktop gets the one that closes the mobile
  // boxes, and the mobile menus get the one that resumes play.
  desktop::RegisterFrontEnd(registry, mobile::CloseWorldBoxes);
  mobile::RegisterMenus(registry, desktop::ResumePlay);
  return {"shared",
          "desktop",
          "mobile/settings",
          "mobile/common/countdowns.xml",
          "mobile/common/message_box.xml",
          "mobile/common/shortfall_box.xml",
          "mobile/common/pay.xml",
          "mobile/common/account_items.xml",
          "mobile/common/toasts.xml",
          "mobile/common/panels.xml",
          "mobile/menu/game_notice.xml"};
}

}  // namespace

Game::Game(standin::MachineOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = BundledDataFolder();
  const auto registerFrontEnd = options.desktop ? RegisterDesktop : RegisterPhone;
  const Layouts layouts = registerFrontEnd(registry_);
  gameplay::RegisterGameplay(registry_);
  // The options are moved from here, so whatever reads them must come before.
  machine_ = std::make_unique<standin::Machine>(std::move(options), registry_);
  machine_->loadUi(layouts);
}

}  // namespace vorn::app
