/*
 * Paints item slots from the backpack grids they stand for, each slot being an icon, a count and a
 * durability bar. The two general painters differ only in the count and the bar's width, and then
 * share one path that clears the slot for an empty grid. Recipe ingredients take a path of their
 * own, because they are greyed when short and show no wear. No state is kept here, so a slot shows
 * its last painting until a caller paints it again.
 */
#include "ui/mobile/common/item_icons.h"

#include <string>

#include "host/client_backpack.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "ui/shared/durability.h"

namespace vorn::mobile {
namespace {

constexpr double kBarMargin = 4;
constexpr double kSmallBarWidth = 50, kBarWidth = 72, kLargeBarWidth = 112;

// The fusion's second slot is smaller than most, and a mount's two gear slots are larger.
constexpr double BarWidth(GridIndex grid) {
  if (grid == ENCHANT_START_INDEX + 1) return kSmallBarWidth;
  if (grid == HORSE_EQUIP_INDEX || grid == HORSE_EQUIP_INDEX + 1) return kLargeBarWidth;
  return kBarWidth;
}

void PaintGrid(Frame* icon, Frame* count, Frame* durability, GridIndex grid, int shownCount,
               double barWidth) {
  if (ClientBackpack->getGridItem(grid) == 0) return PaintNoItem(icon, count, durability);
  SetGridIcon(icon, grid);
  // A single item, or a count of 0, shows no number.
  count->SetText(shownCount > 1 ? std::to_string(shownCount) : "");
  const double ratio =
      DurabilityRatio(ClientBackpack->getGridDuration(grid), ClientBackpack->getGridMaxDuration(grid));
  PaintDurabilityBar(durability, ratio, kDurabilityBarRegion, barWidth);
}

}  // namespace

void PaintNoItem(Frame* icon, Frame* count, Frame* durability) {
  icon->SetTextureHuires(ClientMgr->getNullItemIcon());
  icon->SetOverlay(false);
  count->SetText("");
  durability->Hide();
}

void SetGridIcon(Frame* icon, GridIndex grid) {
  const ItemId item = ClientBackpack->getGridItem(grid);
  SetItemIcon(icon, item);
  const ItemDef* def = DefMgr->getItemDef(item);
  const bool glows = ClientBackpack->getGridEnchantNum(grid) > 0 || (def && def->IconEffect > 0);
  // The mask is set only for an item that glows, but the overlay is switched both ways, because
  // the same icon may have shown a glowing item before.
  if (glows) icon->setMask("particles/texture/item_light.png");
  icon->SetOverlay(glows);
}

void UpdateItemIconCount(Frame* icon, Frame* count, Frame* durability, GridIndex grid) {
  PaintGrid(icon, count, durability, grid, ClientBackpack->getGridNum(grid), BarWidth(grid));
}

void UpdateVirtualItemIcon(Frame* icon, Frame* count, Frame* durability, GridIndex grid, int shownCount) {
  // The bar follows the icon's real width: an icon 84 wide gets a bar of 80.
  PaintGrid(icon, count, durability, grid, shownCount, icon->GetRealWidth() - kBarMargin);
}

void UpdateCratingItemIconCount(Frame* icon, Frame* count, Frame* durability, GridIndex grid, Frame* lack) {
  const ItemId item = ClientBackpack->getGridItem(grid);
  const bool lacking = item != 0 && !ClientBackpack->getGridEnough(grid);
  // These two come before the return for an empty grid, since `PaintNoItem` touches neither the
  // grey nor the mark, and both would linger from the last recipe.
  icon->SetGray(lacking);
  lack->SetShown(lacking);
  if (item == 0) return PaintNoItem(icon, count, durability);
  SetItemIcon(icon, item);
  // Unlike other slots, this one writes out a count of 1, so the player can read how many the
  // recipe takes.
  count->SetText(lacking ? "" : std::to_string(ClientBackpack->getGridNum(grid)));
  durability->Hide();
}

}  // namespace vorn::mobile
