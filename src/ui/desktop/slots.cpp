// Painting the item slots, and the panel of backpack and shortcut slots that every item window holds.
#include "ui/desktop/slots.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/client_backpack.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/shared/durability.h"
#include "ui/shared/frames.h"
#include "ui/shared/item_icon.h"

namespace vorn::desktop {
namespace {

// Ties grid numbers to button frames, places those buttons and paints what their grids hold. A
// family is a run of grids from one base whose buttons share a name prefix, and placing and
// painting both find their frames through GridIndex2BtnName. A backpack change arrives with a grid
// number: one that is negative repaints the shortcuts, the backpack and the equipment, any other
// repaints a single slot. Painting reads the item, count and durability from ClientBackpack each
// time, so nothing is cached here.
struct SlotFamily {
  GridIndex base;
  std::string_view prefix;
};

// From the highest base down.
constexpr SlotFamily kFamilies[] = {
    {FURNACE_START_INDEX, "FurnaceBtn"},        {EQUIP_START_INDEX, "EquipItemBtn"},
    {MOUSE_PICKITEM_INDEX, "MousePickItem"},    {COMMON_START_INDEX, "CommonUseItemBtn"},
    {CRAFT_START_INDEX, "CraftingBtn"},         {STORAGE_START_INDEX, "StorageGridItem"},
    {MINICRAFT_START_INDEX, "DiduCraftingBtn"}, {SHORTCUT_START_INDEX, "BackpackShortcut"},
};

constexpr SlotBlock kBackpackSlots{BACKPACK_START_INDEX, kBackpackGridCount, 10, 66};
constexpr SlotBlock kShortcutSlots{SHORTCUT_START_INDEX, MAX_SHORTCUT, 10, 66, 0, 215};
constexpr double kBarWidth = 60, kWideBarWidth = 79, kBarHeight = 9;
constexpr double kBarRegionLeft = 143, kBarRegionTop = 698;  // in its texture

void PaintItem(Frame* icon, Frame* count, Frame* bar, GridIndex grid, double barWidth) {
  const ItemId item = ClientBackpack->getGridItem(grid);
  // An empty grid must reset all three parts, or the frame would go on showing the item it held
  // before.
  if (item == 0) {
    icon->SetTextureHuires(ClientMgr->getNullItemIcon());
    count->SetText("");
    bar->Hide();
    return;
  }
  SetItemIcon(icon, item);
  const int held = ClientBackpack->getGridNum(grid);
  // A single item shows no number.
  count->SetText(held > 1 ? std::to_string(held) : "");
  const double ratio =
      DurabilityRatio(ClientBackpack->getGridDuration(grid), ClientBackpack->getGridMaxDuration(grid));
  PaintDurabilityBar(bar, ratio, {kBarRegionLeft, kBarRegionTop, barWidth, kBarHeight}, barWidth);
}

void BackpackGrids_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  PlaceSlots(kBackpackSlots);
  PlaceSlots(kShortcutSlots);
}

void BackpackGrids_OnEvent() { BackpackGrids_UpdateChanged(CurEventBody().backpack.grid_index); }

}  // namespace

void PlaceSlots(const SlotBlock& block) {
  for (int i = 0; i < block.count; ++i) {
    // With ten columns and a pitch of 66, i = 23 lands in row 2, column 3: 198 to the right of the
    // block's corner and 132 below it.
    const int row = i / block.columns, column = i % block.columns;
    PlaceAt(Ui(GridIndex2BtnName(block.base + i)), nullptr, block.left + column * block.pitch,
            block.top + row * block.pitch);
  }
}

std::string GridIndex2BtnName(GridIndex grid) {
  for (const auto& [base, prefix] : kFamilies) {
    // The first base that isn't above the grid wins, so a new family must go in at its place in
    // the descending order. SHORTCUT_START_INDEX + 2 becomes BackpackShortcut3.
    if (grid < base) continue;
    // The hand has just one button, so its name carries no number.
    return base == MOUSE_PICKITEM_INDEX ? std::string(prefix) : fmt::format("{}{}", prefix, grid - base + 1);
  }
  // What lies below every base belongs to the backpack; grid 0 is BackpackItem1.
  return fmt::format("BackpackItem{}", grid + 1);
}

void UpdateItemIconCountDurable(Frame* icon, Frame* count, Frame* bar, Frame* durability, GridIndex grid) {
  PaintItem(icon, count, bar, grid, kBarWidth);
  // Both tests are needed: an empty grid has nothing to wear out, and an item with no maximum
  // doesn't wear.
  const bool wears = ClientBackpack->getGridItem(grid) != 0 && ClientBackpack->getGridMaxDuration(grid) > 0;
  durability->SetShown(wears);
  // A durability below zero is shown as 0.
  if (wears) durability->SetText(std::max(ClientBackpack->getGridDuration(grid), 0));
}

void UpdateItemIconCount(Frame* icon, Frame* count, Frame* bar, GridIndex grid) {
  PaintItem(icon, count, bar, grid, kWideBarWidth);
}

void PaintSlot(std::string_view button, GridIndex grid) {
  UpdateItemIconCountDurable(Ui(button, "ContentIcon"), Ui(button, "ContentCount"),
                             Ui(button, "ContentDuration"), Ui(button, "ContentDurationNum"), grid);
}

void BackpackGrids_UpdateOneGrid(GridIndex grid) {
  const std::string button = GridIndex2BtnName(grid);
  // Not every grid need have a button at the moment. The icon stands for the whole button here; if
  // it's missing, the grid is noted in the debug output and left unpainted.
  if (getglobal(button + "ContentIcon")) return PaintSlot(button, grid);
  ClientMgr->DebugString(fmt::format("{}  grid_index={}", button, grid));
}

void BackpackGrids_UpdateGrids(GridIndex base, int count) {
  for (GridIndex grid = base; grid < base + count; ++grid) BackpackGrids_UpdateOneGrid(grid);
}

// Furnace, storage and crafting grids are not among these, so a change without a grid number
// doesn't repaint them from here.
void BackpackGrids_UpdateAllGrids() {
  BackpackGrids_UpdateGrids(SHORTCUT_START_INDEX, MAX_SHORTCUT);
  BackpackGrids_UpdateGrids(BACKPACK_START_INDEX, kBackpackGridCount);
  BackpackGrids_UpdateGrids(EQUIP_START_INDEX, kEquipSlotCount);
}

void BackpackGrids_UpdateChanged(GridIndex grid) {
  grid < 0 ? BackpackGrids_UpdateAllGrids() : BackpackGrids_UpdateOneGrid(grid);
}

void RegisterSlots(Registry& registry) {
  VORN_BIND(registry, BackpackGrids_OnLoad);
  VORN_BIND(registry, BackpackGrids_OnEvent);
}

}  // namespace vorn::desktop
