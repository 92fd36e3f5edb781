// The item slots' looks. A slot button's client id is its grid.
#pragma once

#include <string>
#include <string_view>

#include "host/frame.h"
#include "host/grids.h"

namespace vorn::desktop {

inline constexpr int MAX_SHORTCUT = 10;
inline constexpr int kEquipSlotCount = 4;

// How a run of slot buttons is laid out inside their parent.
struct SlotBlock {
  GridIndex base;
  int count, columns;
  double pitch, left = 0, top = 0;
};

void PlaceSlots(const SlotBlock& block);
std::string GridIndex2BtnName(GridIndex grid);

void UpdateItemIconCountDurable(Frame* icon, Frame* count, Frame* bar, Frame* durability, GridIndex grid);
void UpdateItemIconCount(Frame* icon, Frame* count, Frame* bar, GridIndex grid);  // for a wider slot
void PaintSlot(std::string_view button, GridIndex grid);

void BackpackGrids_UpdateOneGrid(GridIndex grid);
void BackpackGrids_UpdateGrids(GridIndex base, int count);
void BackpackGrids_UpdateAllGrids();               // the bags and the equipment
void BackpackGrids_UpdateChanged(GridIndex grid);  // as GE_BACKPACK_CHANGE names it

}  // namespace vorn::desktop
