// The painters of every item slot.
#pragma once

#include "host/frame.h"
#include "host/types.h"
#include "ui/shared/item_icon.h"

namespace vorn::mobile {

inline constexpr TexRect kDurabilityBarRegion{712, 164, 59, 8};  // of a full bar

void PaintNoItem(Frame* icon, Frame* count, Frame* durability);

// A grid's item with its glow.
void SetGridIcon(Frame* icon, GridIndex grid);

// A grid's item with its glow, its count and its wear.
void UpdateItemIconCount(Frame* icon, Frame* count, Frame* durability, GridIndex grid);

// The same, with a count of the caller's choice and a bar as wide as the icon.
void UpdateVirtualItemIcon(Frame* icon, Frame* count, Frame* durability, GridIndex grid, int shownCount);

// An ingredient of a recipe, greyed and marked when the player lacks it.
void UpdateCratingItemIconCount(Frame* icon, Frame* count, Frame* durability, GridIndex grid, Frame* lack);

}  // namespace vorn::mobile
