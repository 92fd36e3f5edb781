// The slot buttons of the item screens, and lists of them. A slot's client id is its grid + 1, and 0 while
// it shows none.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/frame.h"
#include "host/grids.h"
#include "ui/mobile/common/inventory.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {

// The frames of a button made from the template `ItemSlot`.
struct Slot {
  Frame *button = nullptr, *icon = nullptr, *count = nullptr, *duration = nullptr;
  Frame *lack = nullptr, *pick = nullptr;
};
using SlotList = std::vector<Slot>;

Slot FindSlot(Frame* button);
SlotList FindSlots(std::string_view family, int count);  // the buttons `family` 1 to `count`

// Its id is the grid's plus one, and 0 for none.
inline GridIndex GridOf(const Frame* button) {
  return LayoutId(button, 0, kLastGridIndex + 1).value_or(0) - 1;
}
inline void SetGridOf(Frame* button, GridIndex grid) { button->SetClientID(grid + 1); }
const Slot* SlotShowing(std::span<const Slot> slots, GridIndex grid);  // or null

// Painting.
void PaintSlot(const Slot& slot, GridIndex grid);
void PaintSlots(std::span<const Slot> slots, GridIndex base);                     // from consecutive grids
void RepaintSlotOf(std::span<const Slot> slots, GridIndex base, GridIndex grid);  // if it is one of those
void PaintEmptySlot(const Slot& slot);

// Pick frames. An empty name shows none.
void HidePickFrames(std::span<const Slot> slots);
void ShowPickFrame(std::string_view button);

// Lists of those grids of the bags whose items are of use to a screen.

using GridFilter = bool (*)(GridIndex);

constexpr bool IsBagGrid(GridIndex grid) {
  return grid >= BACKPACK_START_INDEX && grid < SHORTCUT_START_INDEX + MAX_SHORTCUT;
}

std::vector<GridIndex> BagGrids(GridFilter listed);  // the backpack's first, then the shortcut bar's

void FillSlotList(std::span<const Slot> slots, std::span<const GridIndex> grids);  // frees the rest

// After a change of one grid. An item keeps its button, and a newcomer takes the first free one.
void UpdateSlotList(std::span<const Slot> slots, GridIndex grid, GridFilter listed);

// Moves worn gear there. False when the bags are full.
bool TakeOffIntoBags(GridIndex worn);

}  // namespace vorn::mobile
