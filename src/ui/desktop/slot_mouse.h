// The mouse's hand: the stack that it carries between item slots.
#pragma once

#include "host/grids.h"

namespace vorn::desktop {

struct SlotMouse {
  GridIndex CurSelectGridIndex = kNoGrid;  // of the slot under the cursor
};
inline SlotMouse slotMouse;

// Takes a whole stack into the hand.
void PickCraftResultGrid(GridIndex grid);

// Ends any drag. The hand's stack goes back into the bags, and what finds no room there into the world.
void ReturnHeldItems();

// Throws a grid's whole stack into the world.
void ThrowGrid(GridIndex grid);

}  // namespace vorn::desktop
