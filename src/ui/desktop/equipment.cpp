// The equipment panel beside the backpack: four slots and a view of the player.
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/desktop/helpers.h"
#include "ui/desktop/slots.h"

namespace vorn::desktop {
namespace {

// Keeps the equipment slots painted and lends the player's model to a view while the panel is
// shown. The stored actor pointer marks whether a model is attached: showing sets it and hiding
// clears it, so each attach is paired with one detach. The pointer is borrowed, not owned.
struct State {
  ModelActor* EquipViewCurActor = nullptr;
} state;

Frame* ActorView() { return Ui("EquipActorView"); }

void EquipFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_BACKPACK_CHANGE); }

void EquipFrame_OnEvent() {
  const GridIndex grid = CurEventBody().backpack.grid_index;
  // The event covers the whole backpack; grids outside the equipment range are not this panel's to
  // paint.
  if (IsGridIndexType(grid, EQUIP_START_INDEX)) BackpackGrids_UpdateOneGrid(grid);
}

void EquipFrame_OnShow() {
  ModelActor* player = ClientCurGame->getMainPlayer();
  // Showing the panel again while the same player is attached must not attach the model twice.
  if (!player || player == state.EquipViewCurActor) return;
  state.EquipViewCurActor = player;
  player->attachUIModelView(ActorView());
}

void EquipFrame_OnHide() {
  // Uses the stored actor rather than asking for the main player again, which might by now be
  // another one or none.
  if (state.EquipViewCurActor) state.EquipViewCurActor->detachUIModelView(ActorView());
  state.EquipViewCurActor = nullptr;
}

void EquipFrameCloseBtn_OnClick() { Hide("EquipFrame"); }

void EquipFrameLeftBtn_OnMouseDown() { ActorView()->setRotateSpeed(ROTATE_ACTOR_SPEED); }
void EquipFrameLeftBtn_OnMouseUp() { ActorView()->setRotateSpeed(0); }
void EquipFrameRightBtn_OnMouseDown() { ActorView()->setRotateSpeed(-ROTATE_ACTOR_SPEED); }
void EquipFrameRightBtn_OnMouseUp() { ActorView()->setRotateSpeed(0); }

}  // namespace

void RegisterEquipment(Registry& registry) {
  // Forgets any actor from an earlier setup, so the first show attaches afresh.
  state = {};
  VORN_BIND(registry, EquipFrame_OnLoad);
  VORN_BIND(registry, EquipFrame_OnEvent);
  VORN_BIND(registry, EquipFrame_OnShow);
  VORN_BIND(registry, EquipFrame_OnHide);
  VORN_BIND(registry, EquipFrameCloseBtn_OnClick);
  VORN_BIND(registry, EquipFrameLeftBtn_OnMouseDown);
  VORN_BIND(registry, EquipFrameLeftBtn_OnMouseUp);
  VORN_BIND(registry, EquipFrameRightBtn_OnMouseDown);
  VORN_BIND(registry, EquipFrameRightBtn_OnMouseUp);
}

}  // namespace vorn::desktop
