// The player's health, food and breath.
#include "host/game_event.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Each bar takes a fraction of its maximum. The factor 1.0 forces a floating-point division: in
// integers, 5 of 10 would give 0. Without a player the bars keep their last values.
void PaintBars(bool atOnce) {
  PlayerAttrib* player = MainPlayerAttrib;
  if (!player) return;
  Ui("PlayerHPBar")->SetCurValue(player->getHP() / player->getMaxHP(), atOnce);
  Ui("PlayerFoodBar")->SetCurValue(1.0 * player->getFoodLevel() / kMaxFoodLevel, atOnce);
  Ui("PlayerOxygenBar")->SetCurValue(1.0 * player->getOxygen() / kMaxOxygen, atOnce);
}

void PlayerStatusFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_PLAYERATTR_CHANGE, GE_SHOW_OXYGEN); }

void PlayerStatusFrame_OnShow() { PaintBars(true); }

// Handles just the two events that OnLoad registers. Whatever isn't an attribute change is read as
// GE_SHOW_OXYGEN, so a third event would need a branch of its own.
void PlayerStatusFrame_OnEvent(EventId event) {
  if (event == GE_PLAYERATTR_CHANGE) return PaintBars(false);
  Ui("PlayerOxygenBar")->SetShown(CurEventBody().oxygen.show);
}

}  // namespace

void RegisterStatusBars(Registry& registry) {
  VORN_BIND(registry, PlayerStatusFrame_OnLoad);
  VORN_BIND(registry, PlayerStatusFrame_OnShow);
  VORN_BIND(registry, PlayerStatusFrame_OnEvent);
}

}  // namespace vorn::desktop
