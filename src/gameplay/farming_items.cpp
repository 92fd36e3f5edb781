// Tilling, planting and fertilising.
#include "gameplay/common.h"
#include "gameplay/item_use.h"

namespace vorn::gameplay {
namespace {

constexpr BlockId kSugarCane = 228;
constexpr BlockId kWheat = 229;
constexpr BlockId kPumpkinPlant = 231;
constexpr BlockId kLilyPad = 234;
constexpr BlockId kCarrots = 236;
constexpr BlockId kCocoa = 237;
constexpr BlockId kMelonPlant = 240;
constexpr BlockId kPotatoes = 241;

bool Hoe_OnUse(const ItemUse& use) {
  const BlockId soil = use.touchedBlock();
  // Farmland needs no tilling, but the use counts as handled. Any other block that is not dirt or
  // grass is refused.
  if (soil != BLOCK_DIRT && soil != BLOCK_GRASS) return soil == BLOCK_FARMLAND;
  // Soil with something on top stays as it is, and the hoe then loses no durability.
  if (use.face != DIR_NEG_Y && use.world.getBlockID(Above(use.cell)) == BLOCK_AIR) {
    use.world.setBlockAll(use.cell, BLOCK_FARMLAND, 0);
    use.player.playBlockPlaceSound(BLOCK_FARMLAND, use.cell);
    use.player.addCurToolDuration(-1);
  }
  return true;
}

bool Seed_OnUse(const ItemUse& use, BlockId plant) {
  // The face is tested first, so nothing is tried from the side or from below.
  return use.face == DIR_POS_Y && PlaceIfFree(use, Above(use.cell), plant, 0);
}

bool Reeds_OnUse(const ItemUse& use) { return Seed_OnUse(use, kSugarCane); }
bool WheatSeed_OnUse(const ItemUse& use) { return Seed_OnUse(use, kWheat); }
bool Carrots_OnUse(const ItemUse& use) { return Seed_OnUse(use, kCarrots); }
bool Potato_OnUse(const ItemUse& use) { return Seed_OnUse(use, kPotatoes); }
bool PumpkinSeed_OnUse(const ItemUse& use) { return Seed_OnUse(use, kPumpkinPlant); }
bool MelonSeed_OnUse(const ItemUse& use) { return Seed_OnUse(use, kMelonPlant); }

// It is laid on the water without a sound.
bool LilyPad_OnUse(const ItemUse& use) {
  // The target is the cell above the touched one, whichever face was touched.
  const BlockPos cell = Above(use.cell);
  if (!use.world.canPlaceBlockAt(cell, kLilyPad)) return false;
  use.world.setBlockAll(cell, kLilyPad, DIR_NEG_Y);
  // This function sets the block itself instead of going through `PlaceIfFree`, so it must also
  // use up the item, and does so only after the cell has passed the test.
  use.player.shortcutItemUsed();
  return true;
}

// The pod points back at the log that it hangs on.
bool Cocoa_OnUse(const ItemUse& use) {
  // Only the four upright sides of jungle wood can carry a pod.
  if (use.face == DIR_NEG_Y || use.face == DIR_POS_Y || use.touchedBlock() != BLOCK_WOOD_JUNGLE) return false;
  // A touch on the `DIR_POS_X` face puts the pod one cell further along x, pointing to
  // `DIR_NEG_X`.
  return PlaceIfFree(use, use.across(), kCocoa, ReverseDirection(use.face));
}

bool BonePowder_OnUse(const ItemUse& use) {
  // The powder is used up only if the block was really fertilised, though the use is handled
  // either way.
  if (use.world.fertilizeBlock(use.cell, ITEM_BONE_POWDER)) use.player.shortcutItemUsed();
  return true;
}

}  // namespace

void RegisterFarmingItems(Registry& registry) {
  EXPOSE_ITEM(registry, Hoe_OnUse);
  EXPOSE_ITEM(registry, Seed_OnUse);
  EXPOSE_ITEM(registry, Reeds_OnUse);
  EXPOSE_ITEM(registry, WheatSeed_OnUse);
  EXPOSE_ITEM(registry, Carrots_OnUse);
  EXPOSE_ITEM(registry, Potato_OnUse);
  EXPOSE_ITEM(registry, PumpkinSeed_OnUse);
  EXPOSE_ITEM(registry, MelonSeed_OnUse);
  EXPOSE_ITEM(registry, LilyPad_OnUse);
  EXPOSE_ITEM(registry, Cocoa_OnUse);
  EXPOSE_ITEM(registry, BonePowder_OnUse);
}

}  // namespace vorn::gameplay
