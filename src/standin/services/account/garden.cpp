#include "standin/services/account/garden.h"

#include "standin/machine.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {

ModelActor* GardenService::getPlantBody(int level) {
  VORN_CALL(level);
  return this;
}

// Every other player has been by with the watering can, and nobody is mean.
int GardenService::getWater(Uin player) {
  VORN_CALL(player);
  return player % 2;
}

int GardenService::getWorms(Uin player) {
  VORN_CALL(player);
  return 0;
}

void GardenService::attachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL(view, slot);
  Toolkit& toolkit = machine().toolkit();
  toolkit.setPortrait(view, slot, toolkit.putIcon("garden/plant", {.glyph = "🌳"}));
}

void GardenService::detachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL(view, slot);
  machine().toolkit().setPortrait(view, slot, IconHandle::None);
}

}  // namespace vorn::standin
