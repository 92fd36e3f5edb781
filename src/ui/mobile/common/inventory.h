// What the player carries.
#pragma once

#include "host/types.h"

namespace vorn::mobile {

inline constexpr int MAX_SHORTCUT = 6;
inline constexpr int BACK_PACK_GRID_MAX = 40;  // the pack's buttons, of which `kBackpackGridCount` are live

// Stands for stars wherever a price is given as an item.
inline constexpr ItemId kStarItem = 14001;

int StarsHeld();
int GetItemNum2Id(ItemId item);

// The first grid of the shortcut bar that holds the item, else the first of the backpack, else `kNoGrid`.
GridIndex FindInBags(ItemId item);

// Only a wish: the host decides where the items go.
enum class PackPriority { ShortcutFirst = 1, BackpackFirst };

void BackPackAddItem(GridIndex from, int count, PackPriority priority = PackPriority::ShortcutFirst);

// Whatever the target holds goes back to the pack first.
void OtherAddItem(GridIndex from, GridIndex to, int count);

}  // namespace vorn::mobile
