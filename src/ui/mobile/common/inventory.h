// What the player carries.
#pragma once

#include <string>

#include "host/def_mgr.h"

namespace vorn::mobile {

inline constexpr int MAX_SHORTCUT = 6;
inline constexpr int BACK_PACK_GRID_MAX = 40;  // the pack's buttons, of which `kBackpackGridCount` are live

int StarsHeld();
std::string StarBadgeText(int stars);  // a count that fits the HUD's badge
int GetItemNum2Id(ItemId item);

// The first grid of the shortcut bar that holds the item, else the first of the backpack, else `kNoGrid`.
GridIndex FindInBags(ItemId item);

// Only a wish: the host decides where the items go.
enum class PackPriority { ShortcutFirst = 1, BackpackFirst };

void BackPackAddItem(GridIndex from, int count, PackPriority priority = PackPriority::ShortcutFirst);

// Whatever the target holds goes back to the pack first.
void OtherAddItem(GridIndex from, GridIndex to, int count);

}  // namespace vorn::mobile
