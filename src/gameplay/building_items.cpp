// Items that place blocks by rules of their own: fire, snow, slabs, doors, furniture and signs.
#include "gameplay/common.h"
#include "gameplay/item_use.h"

namespace vorn::gameplay {
namespace {

constexpr BlockId kSnowLayer = 115;
constexpr BlockId kFire = 500;
constexpr BlockId kStorageBox = 801;
constexpr BlockId kFurnace = 802;
constexpr BlockId kWoodDoor = 812;
constexpr BlockId kIronDoor = 814;
constexpr BlockId kBed = 828;

// Block data.
constexpr int kDeepestSnow = 7;
// Stored as block data: 0, 1 and 2. A new order would change the meaning of slabs already placed.
enum SlabData { kLowerSlab, kUpperSlab, kDoubleSlab };
// Kept in the upper cell of a door, while the lower cell keeps the facing.
enum DoorTopData { kMirroredDoor = 4, kNormalDoor = 5 };
constexpr int kSecondBedHalf = 4;  // added to the facing

// Boxes pair only across these four sides, so one standing above or below another does not count.
constexpr Direction kSides[] = {DIR_NEG_X, DIR_POS_X, DIR_NEG_Z, DIR_POS_Z};

bool FlintSteel_OnUse(const ItemUse& use) {
  const BlockPos target = use.across();
  // A portal is tried only from its frame. If none forms, the use goes on as ordinary fire
  // lighting.
  if (use.touchedBlock() == BLOCK_PORTAL_FRAME && use.world.tryCreatePortal(target, BLOCK_PORTAL))
    return true;
  if (use.world.getBlockID(target) != BLOCK_AIR) return false;
  use.world.setBlockAll(target, kFire, 0);
  return true;
}

bool Snow_OnUse(const ItemUse& use) {
  const int depth = use.world.getBlockData(use.cell);
  // Only deepens snow that already lies in the touched cell: data 6 becomes 7, and at 7 the use is
  // refused.
  if (use.touchedBlock() != kSnowLayer || depth >= kDeepestSnow) return false;
  use.world.setBlockData(use.cell, depth + 1);
  FinishPlacing(use, kSnowLayer, use.cell);
  return true;
}

// Only completes a half slab. The world places a first half itself.
bool Slab_OnUse(const ItemUse& use) {
  // The held item's id doubles as the block id, so a half is completed only by a slab of its own
  // kind.
  const BlockId slab = use.player.getCurToolID();
  const auto holds = [&](BlockPos cell, SlabData half) {
    return use.world.getBlockID(cell) == slab && use.world.getBlockData(cell) == half;
  };
  // The gap of a lower slab is reached through its top, and that of an upper slab through its
  // bottom. In both cases the missing half belongs in the touched cell itself. Any other touch
  // looks for a half slab in the cell across the face.
  const bool touchedOpenSide = (use.face == DIR_POS_Y && holds(use.cell, kLowerSlab)) ||
                               (use.face == DIR_NEG_Y && holds(use.cell, kUpperSlab));
  const BlockPos cell = touchedOpenSide ? use.cell : use.across();
  // A double slab matches neither half, so a full cell is refused here, as is a cell with another
  // block.
  if (!holds(cell, kLowerSlab) && !holds(cell, kUpperSlab)) return false;
  use.world.setBlockData(cell, kDoubleSlab);
  FinishPlacing(use, slab, cell);
  return true;
}

// What stands in the two cells beside a door.
struct DoorSide {
  int cubes = 0;
  bool door = false;
};

DoorSide LookAtSide(World& world, BlockPos lower, BlockId door) {
  // Each test adds 0 or 1, so `cubes` runs from 0 to 2. One cell with the same kind of door is
  // enough to set `door`.
  return {.cubes = world.isBlockNormalCube(lower) + world.isBlockNormalCube(Above(lower)),
          .door = world.getBlockID(lower) == door || world.getBlockID(Above(lower)) == door};
}

// The world's placing test for a door covers its upper cell too.
bool Door_OnUse(const ItemUse& use, BlockId door) {
  const BlockPos lower = Above(use.cell);
  // Nothing is placed from another face or into a taken cell, yet the use still counts as handled.
  if (use.face != DIR_POS_Y || !use.world.canPlaceBlockAt(lower, door)) return true;

  const Direction facing = use.player.getCurPlaceDir();
  const DoorSide left = LookAtSide(use.world, LeftOnPlaceDir(lower, facing), door);
  const DoorSide right = LookAtSide(use.world, RightOnPlaceDir(lower, facing), door);
  // With 0 cubes on the left and 2 on the right the door is mirrored; with equal sides and no
  // doors it is normal. A door on the left alone mirrors it whatever the cubes say, so that two
  // doors side by side form a pair.
  const bool mirrored = left.cubes < right.cubes || (left.door && !right.door);
  // The facing goes into the lower cell and the mirroring into the upper one, so neither cell
  // describes the door alone.
  use.world.setBlockAll(lower, door, facing);
  use.world.setBlockAll(Above(lower), door, mirrored ? kMirroredDoor : kNormalDoor);
  FinishPlacing(use, door, lower);
  return true;
}

bool WoodDoor_OnUse(const ItemUse& use) { return Door_OnUse(use, kWoodDoor); }
bool IronDoor_OnUse(const ItemUse& use) { return Door_OnUse(use, kIronDoor); }

bool Bed_OnUse(const ItemUse& use) {
  if (use.onInstanceMap()) {
    use.player.postInfoTips(InfoTip::NoBedOnThisMap);
    return true;
  }
  const BlockPos first = Above(use.cell);
  if (use.face != DIR_POS_Y || !use.world.canPlaceBlockAt(first, kBed)) return true;
  const Direction facing = use.player.getCurPlaceDir();
  // The bed runs from the first cell against the player's placing direction.
  const BlockPos second = NeighborBlock(first, ReverseDirection(facing));
  // Both cells are tested before either is set, so a blocked second cell never leaves half a bed
  // behind.
  if (!use.world.canPlaceBlockAt(second, kBed)) return true;

  use.world.setBlockAll(first, kBed, facing);
  // The offset tells the halves apart while both keep the facing: a facing of 2 would be stored as
  // 6 here.
  use.world.setBlockAll(second, kBed, facing + kSecondBedHalf);
  FinishPlacing(use, kBed, first);
  return true;
}

bool Furnace_OnUse(const ItemUse& use) {
  return PlaceIfFree(use, use.across(), kFurnace, use.player.getCurPlaceDir());
}

// What a cell adds to the boxes around a new one.
enum StorageBoxGrade { kNoBox, kSingleBox, kHalfOfAPair };

StorageBoxGrade GradeOf(World& world, BlockPos cell) {
  if (world.getBlockID(cell) != kStorageBox) return kNoBox;
  for (const Direction side : kSides) {
    // One neighbouring box is enough, since a box beside another is already paired.
    if (world.getBlockID(NeighborBlock(cell, side)) == kStorageBox) return kHalfOfAPair;
  }
  return kSingleBox;
}

// Both halves of a pair face the same way, across the line on which they stand.
constexpr Direction PairFacing(Direction wanted, Direction partnerSide) {
  // With the partner at `DIR_POS_X`, a wanted `DIR_POS_Z` is kept, but `DIR_NEG_X` lies along the
  // pair and becomes `DIR_NEG_Z`.
  if (wanted != partnerSide && wanted != ReverseDirection(partnerSide)) return wanted;
  return partnerSide == DIR_NEG_X || partnerSide == DIR_POS_X ? DIR_NEG_Z : DIR_NEG_X;
}

// A new box may join one single box, and never a pair.
bool StorageBox_OnUse(const ItemUse& use) {
  const BlockPos cell = use.across();
  if (!use.world.canPlaceBlockAt(cell, kStorageBox)) return false;
  int grades = 0;
  // The sum is 0 with no box around and 1 beside a single one. Two single boxes, or one half of a
  // pair, make 2 or more and are refused, so the numeric order of the grades matters.
  for (const Direction side : kSides) grades += GradeOf(use.world, NeighborBlock(cell, side));
  if (grades > kSingleBox) return false;

  Direction facing = use.player.getCurPlaceDir();
  // The test above leaves at most one partner, so the facing is corrected no more than once.
  for (const Direction side : kSides) {
    const BlockPos partner = NeighborBlock(cell, side);
    if (use.world.getBlockID(partner) != kStorageBox) continue;
    facing = PairFacing(facing, side);
    // The partner is turned as well, since its old facing may lie along the new pair.
    use.world.setBlockData(partner, facing);
  }
  use.world.setBlockAll(cell, kStorageBox, facing);
  FinishPlacing(use, kStorageBox, cell);
  return true;
}

// Signs. The player's own placing tests the cell and uses up the item.
bool Notice_OnUse(const ItemUse& use) {
  // A sign cannot hang below a block. The use is still handled.
  if (use.face == DIR_NEG_Y) return true;
  const BlockId sign = use.face == DIR_POS_Y ? BLOCK_SIGNS_STAND : BLOCK_SIGNS_HANG;
  // The direction leads from the sign's cell back to the block that was touched.
  use.player.placeBlock(sign, use.across(), ReverseDirection(use.face));
  use.player.playBlockPlaceSound(sign, use.across());
  return true;
}

}  // namespace

void RegisterBuildingItems(Registry& registry) {
  EXPOSE_ITEM(registry, FlintSteel_OnUse);
  EXPOSE_ITEM(registry, Snow_OnUse);
  EXPOSE_ITEM(registry, Slab_OnUse);
  EXPOSE_ITEM(registry, Door_OnUse);
  EXPOSE_ITEM(registry, WoodDoor_OnUse);
  EXPOSE_ITEM(registry, IronDoor_OnUse);
  EXPOSE_ITEM(registry, Bed_OnUse);
  EXPOSE_ITEM(registry, Furnace_OnUse);
  EXPOSE_ITEM(registry, StorageBox_OnUse);
  EXPOSE_ITEM(registry, Notice_OnUse);
}

}  // namespace vorn::gameplay
