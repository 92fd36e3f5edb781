// The crafting table: nine slots for materials, and one for what they make.
#include "host/registry.h"
#include "ui/desktop/slot_mouse.h"
#include "ui/desktop/slots.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Lays out the material slots once on load, repaints them on each show, and throws out what is
// left in them when the window hides. The close button goes through AccelKey_E rather than hiding
// the frame itself.
constexpr double kGridsLeft = 13, kGridsTop = 365;
constexpr SlotBlock kMaterialSlots{CRAFT_START_INDEX, 9, 3, 67, 74, 135};  // the result's grid follows theirs

void ThrowCraftingTableMtls() {
  // Stops after the nine materials, so the result's grid is not thrown.
  for (int i = 0; i < kMaterialSlots.count; ++i) ThrowGrid(CRAFT_START_INDEX + i);
}

void CraftingTableFrame_OnLoad() { PlaceSlots(kMaterialSlots); }

void CraftingTableFrame_OnShow(Frame* self) {
  // Ten grids: nine materials and the result right after them.
  BackpackGrids_UpdateGrids(CRAFT_START_INDEX, kMaterialSlots.count + 1);
  OpenItemWindow(self, kGridsLeft, kGridsTop);
}

void CraftingTableFrame_OnHide() {
  // Done on hide, so that it happens whichever control hid the window.
  ThrowCraftingTableMtls();
  CloseItemWindow();
}

void CraftingTableFrameCloseBtn_OnClick() { AccelKey_E(); }

}  // namespace

void RegisterCraftingTable(Registry& registry) {
  VORN_BIND(registry, CraftingTableFrame_OnLoad);
  VORN_BIND(registry, CraftingTableFrame_OnShow);
  VORN_BIND(registry, CraftingTableFrame_OnHide);
  VORN_BIND(registry, CraftingTableFrameCloseBtn_OnClick);
}

}  // namespace vorn::desktop
