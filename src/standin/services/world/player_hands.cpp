/*
 * Carries out what using an item does to the world: placing blocks, dropping or collecting items
 * and showing tips. Each action is handed to the service that owns the result, with PlayerBody
 * saying where the player is. Thrown items land in the cell ahead, dropped ones in the player's
 * own.
 */
#include "standin/services/world/player_hands.h"

#include "standin/machine.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/player_body.h"

namespace vorn::standin {

void PlayerHands::placeBlock(BlockId block, BlockPos cell, int data) {
  VORN_VOID_CALL(block, cell.x, cell.y, cell.z, data);
  // A refused placement returns before shortcutItemUsed(), so it costs the player nothing.
  if (!CurWorld->canPlaceBlockAt(cell, block)) return;
  CurWorld->setBlockAll(cell, block, data);
  shortcutItemUsed();
}

void PlayerHands::postInfoTips(InfoTip tip) {
  VORN_VOID_CALL(tip);
  // Any tip other than NoWaterOnThisMap shows the second text.
  const char* text =
      tip == InfoTip::NoWaterOnThisMap ? "这里太热了，水一倒出来就会蒸发" : "这里太危险了，不能放床";
  machine().post(GIE_INFO_TIPS, {.infotips = {text}});
}

void PlayerHands::throwItem(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  machine().get<Actors>().drop(item, count, machine().get<PlayerBody>().cellAhead());
}

void PlayerHands::throwItem(FromGrid from, int count) {
  VORN_VOID_CALL(from, count);
  auto& grids = machine().get<GridSpace>();
  const auto grid = static_cast<GridIndex>(from);
  // Copied before take() reduces the slot, and limited to what it holds: asking for 5 from a slot
  // of 3 drops 3.
  const Stack thrown = grids.stack(grid).counted(std::min(count, grids.getGridNum(grid)));
  grids.take(grid, count);
  machine().get<Actors>().drop(thrown, machine().get<PlayerBody>().cellAhead());
}

void PlayerHands::gainItems(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  machine().get<Interaction>().collect(item, count, machine().get<PlayerBody>().cell());
}

void PlayerHands::dropItem(ItemId item, int count) {
  VORN_VOID_CALL(item, count);
  machine().get<Actors>().drop(item, count, machine().get<PlayerBody>().cell());
}

// The stand-in has no sound, and nothing flies in it.
void PlayerHands::playBlockPlaceSound(BlockId block, BlockPos cell) {
  VORN_VOID_CALL(block, cell.x, cell.y, cell.z);
}
void PlayerHands::throwBall(ItemId item) { VORN_VOID_CALL(item); }
void PlayerHands::createEnderEye() { VORN_VOID_CALL(); }
void PlayerHands::createFirework(int kind, int effect) { VORN_VOID_CALL(kind, effect); }

}  // namespace vorn::standin
