// Items that build nothing: vehicles, spawn eggs, what is thrown or launched, and the account's items.
#include "gameplay/buckets.h"
#include "gameplay/common.h"
#include "host/actor_classes.h"

namespace vorn::gameplay {
namespace {

// Item 13407, for example, is the egg of mob 3407, kWolf.
constexpr ItemId kSpawnEggBase = 10000;  // plus the mob's id

struct Firework {
  ItemId item;
  int kind, effect;
};

constexpr Firework kFireworks[] = {
    {.item = 12831, .kind = 0, .effect = 999},
    {.item = 12832, .kind = 0, .effect = 4999},
    {.item = 12833, .kind = 2, .effect = 0},
    {.item = 12834, .kind = 1, .effect = 0},
};

struct State {
  // Null until RegisterSpecialItems runs. It doesn't own the registry, which has to live for as
  // long as AccountItem_OnUse can be called.
  const Registry* registry = nullptr;  // through which a front end's functions are reached
} state;

constexpr bool IsRail(BlockId block) {
  return block == BLOCK_RAIL || block == BLOCK_RAIL_ACTIVATOR || block == BLOCK_RAIL_POWERED;
}

// A boat drops onto the water from a little above it.
void CreateBoat(ItemId item, World& world, BlockPos cell) {
  ActorBoat->create(item, world, BlockCenterCoord(Above(cell)));
}

// The cell in front of the dispenser must itself hold the rail. On false nothing has been created,
// which Minecart_OnUse relies on.
bool Minecart_AutoUse(const Dispensing& dispensing) {
  const auto& [world, cell, item] = dispensing;
  if (!IsRail(world.getBlockID(cell))) return false;
  ActorMinecart->create(item, world, BlockBottomCoord(cell));
  return true;
}

bool Boat_AutoUse(const Dispensing& dispensing) {
  const auto& [world, cell, item] = dispensing;
  const BlockId block = world.getBlockID(cell);
  // An empty cell is judged by the one below it, so a dispenser just above a pool works too. With
  // air at y 64 and water at 63 the test passes, and the boat starts in the cell at 65.
  if (!IsWater(block == BLOCK_AIR ? world.getBlockID(Below(cell)) : block)) return false;
  CreateBoat(item, world, cell);
  return true;
}

// One callback for several items, told apart by id; any other item is left alone and answers
// false.
bool Item_AutoUse(const Dispensing& dispensing) {
  switch (dispensing.item) {
    case ITEM_BOAT:
      return Boat_AutoUse(dispensing);
    case ITEM_MINECART:
      return Minecart_AutoUse(dispensing);
    case ITEM_BUCKET_WATER:
    case ITEM_BUCKET_LAVA:
      return Bucket_AutoUse(dispensing);
    default:
      return false;
  }
}

bool Minecart_OnUse(const ItemUse& use) {
  // The touched block takes the place of the cell in front of a dispenser, so both ways of use
  // share the rail test. A refusal returns before the item is used up.
  if (!Minecart_AutoUse({use.world, use.cell, use.player.getCurToolID()})) return false;
  FinishPlacing(use, use.touchedBlock(), use.cell);
  return true;
}

bool Boat_OnUse(const ItemUse& use) {
  // Stricter than Boat_AutoUse: the touched block itself has to be water, and air above water is
  // refused.
  if (!IsWater(use.touchedBlock())) return false;
  CreateBoat(use.player.getCurToolID(), use.world, use.cell);
  FinishPlacing(use, use.touchedBlock(), use.cell);
  return true;
}

bool EnderEye_OnUse(const ItemUse& use) {
  use.player.createEnderEye();
  use.player.shortcutItemUsed();
  return true;
}

bool Firework_OnUse(const ItemUse& use) {
  // The items in the table differ, so at most one row matches and the loop needs no break.
  for (const Firework& firework : kFireworks) {
    if (firework.item == use.player.getCurToolID()) use.player.createFirework(firework.kind, firework.effect);
  }
  use.player.shortcutItemUsed();
  return true;
}

bool TPScroll_OnUse(const ItemUse& use) {
  use.player.shortcutItemUsed();
  use.player.teleportHome();
  return true;
}

// The mob appears on top of the block, whichever face was touched.
bool MobEgg_OnUse(const ItemUse& use) {
  // The id is read before shortcutItemUsed, which may take the last egg out of the hand.
  const MobId mob = use.player.getCurToolID() - kSpawnEggBase;
  use.world.getActorMgr()->spawnMonster(BlockBottomCoord(Above(use.cell)), mob);
  use.player.shortcutItemUsed();
  return true;
}

bool SnowBall_OnUse(const ItemUse& use) {
  use.player.throwBall(use.player.getCurToolID());
  use.player.shortcutItemUsed();
  return true;
}

bool AccountItem_OnUse(const ItemUse& use) {
  // Uses nothing up itself: the function behind `AccountItemUse` is told the grid, the item and
  // the player, and its answer isn't looked at.
  state.registry->call("AccountItemUse", use.heldGrid(), use.player.getCurToolID(), &use.player);
  return true;
}

}  // namespace

void RegisterSpecialItems(Registry& registry) {
  // Keeps the address of the caller's registry, not a copy.
  state = {.registry = &registry};
  EXPOSE_ITEM(registry, Minecart_OnUse);
  EXPOSE_ITEM(registry, Boat_OnUse);
  EXPOSE_ITEM(registry, EnderEye_OnUse);
  EXPOSE_ITEM(registry, Firework_OnUse);
  EXPOSE_ITEM(registry, TPScroll_OnUse);
  EXPOSE_ITEM(registry, MobEgg_OnUse);
  EXPOSE_ITEM(registry, SnowBall_OnUse);
  EXPOSE_ITEM(registry, AccountItem_OnUse);
  // These take a Dispensing, which selects the other ExposeItem overload. Minecarts and boats can
  // be reached under their own names as well as through Item_AutoUse.
  EXPOSE_ITEM(registry, Minecart_AutoUse);
  EXPOSE_ITEM(registry, Boat_AutoUse);
  EXPOSE_ITEM(registry, Item_AutoUse);
}

}  // namespace vorn::gameplay
