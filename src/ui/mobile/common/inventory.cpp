// Counting and moving what the player carries, and the host's notices about it.
#include "ui/mobile/common/inventory.h"

#include <fmt/core.h>

#include "host/client_backpack.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/shared_state.h"

namespace vorn::mobile {
namespace {

// Searches `gridCount` grids from `first` upwards, so the lowest match wins. An empty range gives
// `kNoGrid`.
GridIndex FindItem(ItemId item, GridIndex first, int gridCount) {
  for (GridIndex grid = first; grid < first + gridCount; ++grid) {
    if (ClientBackpack->getGridItem(grid) == item) return grid;
  }
  return kNoGrid;
}

int CountItem(ItemId item, GridIndex first, int gridCount) {
  int total = 0;
  for (GridIndex grid = first; grid < first + gridCount; ++grid) {
    if (ClientBackpack->getGridItem(grid) == item) total += ClientBackpack->getGridNum(grid);
  }
  return total;
}

// The player has picked something up.
void GetItemTips(ItemId item, int count) {
  if (count <= 0) return;
  if (const ItemDef* def = DefMgr->getItemDef(item))
    hooks.UpdateTipsFrame(fmt::format("拾取了{}×{}", def->Name, count));
}

// The item in hand is used up or broken.
void AutoAddCurShortCutItem(ItemId item) {
  // A negative index means that no shortcut is selected, and it would point in front of the bar.
  if (playState.ShortCut_SelectedIndex < 0 || !CurMainPlayer) return;
  const GridIndex hand = SHORTCUT_START_INDEX + playState.ShortCut_SelectedIndex;
  // Refills only an empty hand; anything still held there stays.
  if (ClientBackpack->getGridItem(hand) != 0) return;
  // The shortcut bar is searched before the pack, so the spare may come from another slot of the
  // bar.
  const GridIndex spare = FindInBags(item);
  if (spare != kNoGrid) CurMainPlayer->swapItem(spare, hand);
}

}  // namespace

// Whole division drops a part of a star: experience one short of `EXP_STAR_RATIO` counts as 0
// stars. Without a player it is 0 too.
int StarsHeld() { return MainPlayerAttrib ? MainPlayerAttrib->getExp() / EXP_STAR_RATIO : 0; }

std::string StarBadgeText(int stars) {
  constexpr int kMostStarsOnBadge = 999;
  // 999 is still written out, and 1000 becomes "999+".
  return stars > kMostStarsOnBadge ? fmt::format("{}+", kMostStarsOnBadge) : std::to_string(stars);
}

int GetItemNum2Id(ItemId item) {
  // Stars are worked out from experience and don't lie in a grid, so counting grids would not find
  // them.
  if (item == kStarItem) return StarsHeld();
  return CountItem(item, SHORTCUT_START_INDEX, MAX_SHORTCUT) +
         CountItem(item, BACKPACK_START_INDEX, BACK_PACK_GRID_MAX);
}

GridIndex FindInBags(ItemId item) {
  const GridIndex grid = FindItem(item, SHORTCUT_START_INDEX, MAX_SHORTCUT);
  return grid != kNoGrid ? grid : FindItem(item, BACKPACK_START_INDEX, kBackpackGridCount);
}

void BackPackAddItem(GridIndex from, int count, PackPriority /*priority*/) {
  if (CurMainPlayer) CurMainPlayer->lootItem(from, count);
}

void OtherAddItem(GridIndex from, GridIndex to, int count) {
  // The target's whole stack is looted away before the new items are placed, as the two may not be
  // the same item. An empty target skips this.
  if (ClientBackpack->getGridItem(to) != 0) BackPackAddItem(to, ClientBackpack->getGridNum(to));
  ClientBackpack->placeItem(from, to, count);
}

void RegisterInventory(Registry& registry) {
  VORN_EXPOSE(registry, GetItemTips);
  VORN_EXPOSE(registry, AutoAddCurShortCutItem);
  VORN_EXPOSE(registry, OtherAddItem);
}

}  // namespace vorn::mobile
