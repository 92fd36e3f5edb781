// Finding, painting and listing slots.
#include "ui/mobile/items/slots.h"

#include <algorithm>

#include "host/client_backpack.h"
#include "host/client_mgr.h"
#include "host/player.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Also paints it. `kNoGrid` frees it.
void AssignSlot(const Slot& slot, GridIndex grid) {
  // The id and the picture change together, because taps and searches read the grid from the id.
  SetGridOf(slot.button, grid);
  grid == kNoGrid ? PaintEmptySlot(slot) : PaintSlot(slot, grid);
}

// The first empty grid of the shortcut bar, else of the backpack, else `kNoGrid`.
GridIndex GetPackFrameFristNullGridIndex() { return FindInBags(0); }

}  // namespace

// The values are positional and have to keep the order of the fields in `Slot`.
Slot FindSlot(Frame* button) {
  return {button,
          Ui(button, "ContentIcon"),
          Ui(button, "ContentCount"),
          Ui(button, "ContentDuration"),
          Ui(button, "ContentLack"),
          Ui(button, "ContentBoxTexture")};
}

// Names count from 1 and the list from 0, so button 1 is `slots[0]`.
SlotList FindSlots(std::string_view family, int count) {
  SlotList slots;
  for (int number = 1; number <= count; ++number) slots.push_back(FindSlot(Ui(family, number)));
  return slots;
}

// Searching for `kNoGrid` finds the first free button. The pointer leads into the caller's list
// and lasts only as long as its elements stay put.
const Slot* SlotShowing(std::span<const Slot> slots, GridIndex grid) {
  const auto found = std::ranges::find(slots, grid, [](const Slot& slot) { return GridOf(slot.button); });
  return found == slots.end() ? nullptr : &*found;
}

void PaintSlot(const Slot& slot, GridIndex grid) {
  UpdateItemIconCount(slot.icon, slot.count, slot.duration, grid);
}

void PaintSlots(std::span<const Slot> slots, GridIndex base) {
  for (const Slot& slot : slots) PaintSlot(slot, base++);
}

// With base 10 and five slots, grid 12 repaints `slots[2]`, while 9 and 15 are ignored.
void RepaintSlotOf(std::span<const Slot> slots, GridIndex base, GridIndex grid) {
  if (grid >= base && grid - base < std::ssize(slots)) PaintSlot(slots[grid - base], grid);
}

void PaintEmptySlot(const Slot& slot) { PaintNoItem(slot.icon, slot.count, slot.duration); }

void HidePickFrames(std::span<const Slot> slots) {
  for (const Slot& slot : slots) slot.pick->Hide();
}

void ShowPickFrame(std::string_view button) {
  if (!button.empty()) Ui(button, "ContentBoxTexture")->Show();
}

std::vector<GridIndex> BagGrids(GridFilter listed) {
  std::vector<GridIndex> grids;
  const auto scan = [&](GridIndex base, int count) {
    for (GridIndex grid = base; grid < base + count; ++grid) {
      if (listed(grid)) grids.push_back(grid);
    }
  };
  scan(BACKPACK_START_INDEX, BACK_PACK_GRID_MAX);
  scan(SHORTCUT_START_INDEX, MAX_SHORTCUT);
  return grids;
}

// Grids beyond the last button are dropped: of 30 grids, 24 buttons show the first 24.
void FillSlotList(std::span<const Slot> slots, std::span<const GridIndex> grids) {
  for (std::size_t i = 0; i < slots.size(); ++i) AssignSlot(slots[i], i < grids.size() ? grids[i] : kNoGrid);
}

// A grid that drops out frees its button and leaves a gap, which the next newcomer fills; the
// others don't move. If the grid has no button and none is free, nothing changes. An unlisted grid
// without a button merely repaints a free one as empty.
void UpdateSlotList(std::span<const Slot> slots, GridIndex grid, GridFilter listed) {
  const Slot* slot = SlotShowing(slots, grid);
  if (!slot) slot = SlotShowing(slots, kNoGrid);
  if (slot) AssignSlot(*slot, listed(grid) ? grid : kNoGrid);
}

// Swapping with an empty grid takes the gear off without putting anything else on.
bool TakeOffIntoBags(GridIndex worn) {
  const GridIndex target = GetPackFrameFristNullGridIndex();
  if (target == kNoGrid || !CurMainPlayer) return false;
  CurMainPlayer->swapItem(worn, target);
  return true;
}

}  // namespace vorn::mobile
