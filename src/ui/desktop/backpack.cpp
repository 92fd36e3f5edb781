// The backpack window, with its small crafting grid and the common-use slots.
#include "host/registry.h"
#include "ui/desktop/slot_mouse.h"
#include "ui/desktop/slots.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

constexpr double kGridsLeft = 30, kGridsTop = 214;
constexpr SlotBlock kCommonUseSlots{COMMON_START_INDEX, 6, 3, 55, 439, 63};
constexpr int kMaterialCount = 4;  // the result's grid follows theirs

void ThrowDiduCraftingMtls() {
  for (int i = 0; i < kMaterialCount; ++i) ThrowGrid(MINICRAFT_START_INDEX + i);
}

void BackpackFrame_OnLoad() { PlaceSlots(kCommonUseSlots); }

// No event repaints these slots when another world is entered.
void BackpackFrame_OnShow(Frame* self) {
  BackpackGrids_UpdateGrids(COMMON_START_INDEX, kCommonUseSlots.count);
  BackpackGrids_UpdateGrids(MINICRAFT_START_INDEX, kMaterialCount + 1);
  OpenItemWindow(self, kGridsLeft, kGridsTop);
  Show("EquipFrame");
}

void BackpackFrame_OnHide() {
  ThrowDiduCraftingMtls();
  CloseItemWindow();
  Hide("EquipFrame");
}

void BackpackFrameCloseBtn_OnClick() { AccelKey_E(); }

}  // namespace

void RegisterBackpack(Registry& registry) {
  VORN_BIND(registry, BackpackFrame_OnLoad);
  VORN_BIND(registry, BackpackFrame_OnShow);
  VORN_BIND(registry, BackpackFrame_OnHide);
  VORN_BIND(registry, BackpackFrameCloseBtn_OnClick);
  VORN_BIND_NOTHING(registry, BackpackFrameSortBtn_OnClick);
}

}  // namespace vorn::desktop
