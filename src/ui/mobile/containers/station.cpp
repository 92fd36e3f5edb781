// Prices, lists and the way out of a container's panel.
#include "ui/mobile/containers/station.h"

#include <algorithm>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/player.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/items/item_tip.h"

namespace vorn::mobile {

void PaintStarPrice(Frame* label, int price, Color affordable) {
  // A price equal to the stars held counts as affordable: 5 stars against a price of 5 keeps the
  // normal colour.
  label->SetText(std::to_string(price), StarsHeld() < price ? kRefusalColor : affordable);
}

// With a stack limit of 64, an empty grid and a stack of 60 give 64 + 4 = 68. Grids with other
// items add nothing, and an unknown item has no room at all.
int RoomInBags(ItemId item) {
  const ItemDef* def = DefMgr->getItemDef(item);
  int room = 0;
  for (const GridIndex grid : BagGrids([](GridIndex grid) { return ClientBackpack->canPutItem(grid); })) {
    const ItemId held = ClientBackpack->getGridItem(grid);
    if (def && (held == 0 || held == item))
      room += std::max(def->StackMax - ClientBackpack->getGridNum(grid), 0);
  }
  return room;
}

void ShowNameTip(GridIndex grid) { UpdateTipsFrame(ClientBackpack->getGridItemName(grid)); }

void LeaveContainer() {
  if (CurMainPlayer) CurMainPlayer->closeContainer();
  ClientCurGame->setOperateUI(false);
}

void PaintVirtualSlot(const Slot& slot, GridIndex grid, int shownCount) {
  if (grid == kNoGrid || shownCount < 1) return PaintEmptySlot(slot);
  UpdateVirtualItemIcon(slot.icon, slot.count, slot.duration, grid, shownCount);
}

void FillRemainders(std::span<const Slot> slots, std::vector<GridIndex> candidates,
                    const std::function<int(GridIndex)>& shownCount) {
  // Cut before the filter, so a stack that is used up doesn't pull a later candidate into the
  // list: 31 candidates for 30 slots, one of them used up, list 29.
  candidates.resize(std::min(candidates.size(), slots.size()));
  std::erase_if(candidates, [&](GridIndex grid) { return shownCount(grid) < 1; });
  // Pads with kNoGrid so that leftover slots are emptied. The callback is asked about kNoGrid too,
  // though its answer is then ignored.
  candidates.resize(slots.size(), kNoGrid);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SetGridOf(slots[i].button, candidates[i]);
    PaintVirtualSlot(slots[i], candidates[i], shownCount(candidates[i]));
  }
}

}  // namespace vorn::mobile
