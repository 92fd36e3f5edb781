// Taking up water and lava, and pouring them out, by hand or from a dispenser.
#include "gameplay/buckets.h"

#include "host/client_backpack.h"

namespace vorn::gameplay {
namespace {

constexpr int kSourceData = 0;  // a fluid with any other data is only running off

constexpr bool IsLava(BlockId block) { return block == BLOCK_STILL_LAVA || block == BLOCK_FLOW_LAVA; }

// The bucket that the cell's fluid would fill, or 0.
ItemId FilledBucketAt(World& world, BlockPos cell) {
  const BlockId block = world.getBlockID(cell);
  // Both tests must hold: water that is only running off, say with data 3, gives 0, and so does a
  // cell without fluid. Callers read 0 as nothing to take up.
  if (world.getBlockData(cell) != kSourceData || !(IsWater(block) || IsLava(block))) return 0;
  return IsWater(block) ? ITEM_BUCKET_WATER : ITEM_BUCKET_LAVA;
}

// Clears whatever the cell holds, so callers ask `FilledBucketAt` first.
void TakeUp(World& world, BlockPos cell) { world.setBlockAll(cell, BLOCK_AIR, 0); }

bool Pour(World& world, BlockPos cell, BlockId fluid) {
  // A solid block refuses the fluid and is left as it was. Air passes without being asked whether
  // it is solid.
  if (world.getBlockID(cell) != BLOCK_AIR && world.isBlockSolid(cell)) return false;
  // What is neither solid nor liquid gives way to the fluid, while a liquid is simply overwritten.
  if (!world.isBlockLiquid(cell)) world.destroyBlock(cell, true);
  // Poured as a source, so that an empty bucket can take it up again.
  world.setBlockAll(cell, fluid, kSourceData);
  return true;
}

void ReplaceGridItem(Player& player, GridIndex grid, ItemId newItem) {
  IClientBackpack* pack = player.getBackPack();
  // The last item of a stack is swapped in place, so this case needs no free slot.
  if (pack->getGridNum(grid) <= 1) return pack->replaceItem(grid, newItem, 1, kFullDurability);
  pack->removeItem(grid, 1);
  // From a stack of 16, 15 stay in the slot and the new item goes elsewhere in the pack, or is
  // thrown out if none of it fits.
  if (pack->addItem(newItem, 1) < 1) player.throwItem(newItem, 1);
}

void ExchangeHeldBucket(const ItemUse& use, ItemId bucket) {
  if (!use.world.isCreativeMode()) ReplaceGridItem(use.player, use.heldGrid(), bucket);
}

bool BucketEmpty_OnUse(const ItemUse& use) {
  if (const ItemId filled = FilledBucketAt(use.world, use.cell)) {
    ExchangeHeldBucket(use, filled);
    TakeUp(use.world, use.cell);
  }
  // The use counts as handled even when there was no source to take.
  return true;
}

bool Bucket_OnUse(const ItemUse& use, BlockId fluid) {
  // Pouring comes first, so a blocked cell does not cost the player the fluid in the bucket.
  if (!Pour(use.world, use.across(), fluid)) return false;
  ExchangeHeldBucket(use, ITEM_BUCKET);
  return true;
}

bool BucketWater_OnUse(const ItemUse& use) {
  if (!use.onInstanceMap()) return Bucket_OnUse(use, BLOCK_FLOW_WATER);
  use.player.postInfoTips(InfoTip::NoWaterOnThisMap);
  return false;
}

bool BucketLava_OnUse(const ItemUse& use) { return Bucket_OnUse(use, BLOCK_FLOW_LAVA); }

ItemId BucketEmpty_AutoUse(const Dispensing& dispensing) {
  const ItemId filled = FilledBucketAt(dispensing.world, dispensing.cell);
  if (filled) TakeUp(dispensing.world, dispensing.cell);
  // The result is the filled bucket's id rather than a plain yes or no, and 0 if nothing was
  // taken.
  return filled;
}

}  // namespace

bool Bucket_AutoUse(const Dispensing& dispensing) {
  // Any item but the water bucket pours lava.
  const BlockId fluid = dispensing.item == ITEM_BUCKET_WATER ? BLOCK_FLOW_WATER : BLOCK_FLOW_LAVA;
  return Pour(dispensing.world, dispensing.cell, fluid);
}

void RegisterBuckets(Registry& registry) {
  EXPOSE_ITEM(registry, BucketEmpty_OnUse);
  EXPOSE_ITEM(registry, Bucket_OnUse);
  EXPOSE_ITEM(registry, BucketWater_OnUse);
  EXPOSE_ITEM(registry, BucketLava_OnUse);
  EXPOSE_ITEM(registry, BucketEmpty_AutoUse);
  EXPOSE_ITEM(registry, Bucket_AutoUse);
}

}  // namespace vorn::gameplay
