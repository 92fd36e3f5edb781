// Items whose use grants something to the account or the pack.
#pragma once

#include "host/player.h"
#include "host/types.h"

namespace vorn::mobile {

// As it stands, a draw that yielded nothing.
struct Grant {
  ItemId item = -1;
  int count = 0;

  friend bool operator==(Grant, Grant) = default;
};

// Draws one of the item's chest groups by weight, and then one of that group's entries.
Grant RandomUseSpecialItem(ItemId item);

void AccountItemUse(GridIndex grid, ItemId item, Player* player);

}  // namespace vorn::mobile
