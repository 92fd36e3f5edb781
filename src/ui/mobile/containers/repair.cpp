// The anvil: a damaged tool, a material that mends it, and a preview of the result and its price.
#include <fmt/core.h>

#include <algorithm>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/workshop.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/durability.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Size of both lists. FillRemainders keeps only as many candidates as there are slots, so further
// tools or materials in the bags stay unlisted.
constexpr int REPAIR_GRID_MAX = 30;
// NeedsRepair skips this item in grids below SHORTCUT_START_INDEX, however worn it is.
constexpr ItemId kListedOnlyFromBar = 1000;
constexpr double kPreviewBarWidth = 96;
constexpr std::string_view kNothingToRepair = "不需要修理";

// Only Choose sets the two grids. The unit count is derived from them afterwards by
// UpdateRepairItem, so it starts at 0 with each new choice.
struct Choice {
  GridIndex destRepairIndex = kNoGrid;   // the tool
  GridIndex stuffRepairIndex = kNoGrid;  // the material
  int placeStuffNum = 0;
};

struct State {
  SlotList tools, materials;
  Slot tool, material, preview;
  Choice choice;
} state;

const ToolDef* ToolIn(GridIndex grid) { return DefMgr->getToolDef(ClientBackpack->getGridItem(grid)); }
const ToolDef* ChosenTool() { return ToolIn(state.choice.destRepairIndex); }

// Durability lost so far, or 0 when the grid holds no tool. The other calculations lean on that 0,
// so they need no check of their own for an empty anvil.
int MissingDurability(GridIndex grid) {
  return ToolIn(grid) ? ClientBackpack->getGridMaxDuration(grid) - ClientBackpack->getGridDuration(grid) : 0;
}

int GetRepairDuration() { return MissingDurability(state.choice.destRepairIndex); }

// Depends on the tool and its whole missing durability, not on the units placed, so a price can be
// painted before a material is chosen.
int Price() { return ChosenTool() ? RepairPrice(*ChosenTool(), GetRepairDuration()) : 0; }

int RestoredPerUnit(GridIndex material) {
  return ChosenTool() ? RepairAmountOf(*ChosenTool(), ClientBackpack->getGridItem(material)) : 0;
}

// Units needed, rounded up and then limited to what the material's grid holds. With 100 missing
// and 30 restored per unit, (100 + 29) / 30 gives 4; a stack of 3 places 3. An undamaged tool
// gives 0.
int GetPlaceRepairStuffNum(GridIndex material) {
  const int amount = RestoredPerUnit(material);
  // Keeps a material that restores nothing, or a missing tool, out of the division below.
  if (amount < 1) return 0;
  return std::clamp((GetRepairDuration() + amount - 1) / amount, 0, ClientBackpack->getGridNum(material));
}

// The lists.

bool NeedsRepair(GridIndex grid) {
  const bool barred = grid < SHORTCUT_START_INDEX && ClientBackpack->getGridItem(grid) == kListedOnlyFromBar;
  return !barred && MissingDurability(grid) > 0;
}

// Without a chosen tool nothing mends, which leaves the material list empty. An empty grid is
// ruled out before the search, so a 0 among the tool's RepairId could not match it.
bool MendsChosenTool(GridIndex grid) {
  const ItemId item = ClientBackpack->getGridItem(grid);
  return item != 0 && ChosenTool() && std::ranges::count(ChosenTool()->RepairId, item) > 0;
}

// The chosen tool counts as lying on the anvil: a single one drops to 0, and FillRemainders leaves
// it out of the list.
void UpdateWaitRepairItem() {
  FillRemainders(state.tools, BagGrids(NeedsRepair), [](GridIndex grid) {
    return ClientBackpack->getGridNum(grid) - (grid == state.choice.destRepairIndex ? 1 : 0);
  });
}

// Shows what would remain after the repair: with 10 units held and 4 placed the list says 6, and a
// stack placed whole disappears from it. It needs placeStuffNum to be up to date.
void UpdateRepairStuff() {
  FillRemainders(state.materials, BagGrids(MendsChosenTool), [](GridIndex grid) {
    const Choice& choice = state.choice;
    return ClientBackpack->getGridNum(grid) - (grid == choice.stuffRepairIndex ? choice.placeStuffNum : 0);
  });
}

// The slots.

void PaintDurabilityLabel(Frame* title, Frame* label, bool shown, int durability) {
  const int maximum = ClientBackpack->getGridMaxDuration(state.choice.destRepairIndex);
  title->SetShown(shown);
  label->SetText(shown ? fmt::format("{}/{}", durability, maximum) : "");
}

void SetDurationVirtualItem(Frame* bar, GridIndex grid, int durability) {
  const double ratio = DurabilityRatio(durability, ClientBackpack->getGridMaxDuration(grid));
  PaintDurabilityBar(bar, ratio, kDurabilityBarRegion, kPreviewBarWidth);
}

// Paints the third slot, which needs both a tool and a material. A material that restores nothing
// still gets a preview, with the durability unchanged.
void SetRepairResultGrid(int restored) {
  const GridIndex tool = state.choice.destRepairIndex;
  const bool shown = ChosenTool() && state.choice.stuffRepairIndex != kNoGrid;
  // The last unit may restore more than is missing, so the gain is capped. At 150 of 250, four
  // units of 30 offer 120, but only the missing 100 are added and the preview reads 250.
  const int after = ClientBackpack->getGridDuration(tool) + std::min(restored, GetRepairDuration());
  PaintVirtualSlot(state.preview, tool, shown ? 1 : 0);
  state.preview.icon->SetGray(shown);
  // Comes after PaintVirtualSlot, which hands on the same bar with the tool's present grid;
  // painted last, the bar shows the restored durability.
  if (shown) SetDurationVirtualItem(state.preview.duration, tool, after);
  PaintDurabilityLabel(Ui("RepairFrameDurTitle1"), Ui("RepairFrameDuration1"), shown, after);
}

void UpdateRepairShow() {
  const bool chosen = ChosenTool() != nullptr;
  Ui("RepairFrameStarNum")->SetText(chosen ? std::to_string(Price()) : "");
  PaintDurabilityLabel(Ui("RepairFrameDurTitle"), Ui("RepairFrameDuration"), chosen,
                       ClientBackpack->getGridDuration(state.choice.destRepairIndex));
}

void UpdateRepairItem() {
  Choice& choice = state.choice;
  // Has to come first: the material slot, the preview and the material list below all read this
  // count.
  choice.placeStuffNum = GetPlaceRepairStuffNum(choice.stuffRepairIndex);
  if (choice.stuffRepairIndex != kNoGrid && choice.placeStuffNum == 0) ShowGameTips(kNothingToRepair);
  PaintVirtualSlot(state.tool, choice.destRepairIndex, 1);
  // A material of which no unit would be used is still painted, as one, because a count of 0 would
  // empty the slot. With no material chosen, kNoGrid empties it anyway.
  PaintVirtualSlot(state.material, choice.stuffRepairIndex, std::max(choice.placeStuffNum, 1));
  SetRepairResultGrid(choice.placeStuffNum * RestoredPerUnit(choice.stuffRepairIndex));
  UpdateRepairStuff();
  UpdateRepairShow();
}

// The way every change of choice goes, so that slots, preview, price and both lists stay in step.
// The two-value assignment also resets placeStuffNum to 0 until UpdateRepairItem works it out
// again.
void Choose(GridIndex tool, GridIndex material) {
  state.choice = {tool, material};
  UpdateRepairItem();
  UpdateWaitRepairItem();
}

void ClearRepairFrame() { Choose(kNoGrid, kNoGrid); }

// What has left the bags, thrown from the shortcut bar for one, leaves the anvil too.
void FollowBags() {
  // Copies the choice, so the values stay the same while Choose overwrites the state.
  const auto [tool, material, units] = state.choice;
  if (tool != kNoGrid && !ChosenTool()) return ClearRepairFrame();
  const bool stillThere = MendsChosenTool(material) && ClientBackpack->getGridNum(material) >= units;
  // The tool stays when only the material is lost. A stack that has shrunk below the units placed
  // counts as lost too: with 4 placed and 3 left, the material is dropped.
  if (material != kNoGrid && !stillThere) return Choose(tool, kNoGrid);
  UpdateWaitRepairItem();
}

// Input.

void WaitRepairItemOnclick(Frame* /*button*/, GridIndex grid) {
  ShowNameTip(grid);
  Choose(grid, kNoGrid);
}

void RepairStuffItemOnclick(Frame* /*button*/, GridIndex grid) {
  ShowNameTip(grid);
  Choose(state.choice.destRepairIndex, grid);
}

// Serves all three anvil slots. Taking the tool off drops the material as well, since materials
// are listed per tool; taking the material off keeps the tool. A tap on the preview matches
// neither and does nothing.
void RepairItemOnclick(Frame* button, GridIndex /*grid*/) {
  if (button == state.tool.button) ClearRepairFrame();
  if (button == state.material.button) Choose(state.choice.destRepairIndex, kNoGrid);
}

void RepairFrameRepairBtn_OnClick() {
  const Choice& choice = state.choice;
  if (choice.destRepairIndex == kNoGrid) return ShowGameTips("请放入要修理的物品");
  if (choice.stuffRepairIndex == kNoGrid) return ShowGameTips("请放入修理材料");
  if (choice.placeStuffNum == 0) return ShowGameTips(kNothingToRepair);
  if (StarsHeld() < Price()) return ShowGameTips(kNotEnoughStars);
  if (!CurMainPlayer) return;
  // Neither stars nor the choice are touched here. The anvil is cleared when GE_REPAIR_RESULT
  // reaches RepairFrame_OnEvent.
  CurMainPlayer->repair(choice.destRepairIndex, ClientBackpack->getGridItem(choice.stuffRepairIndex),
                        choice.placeStuffNum);
}

void RepairFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_REPAIR_RESULT);
  state.tools = FindSlots("WaitRepairBoxItem", REPAIR_GRID_MAX);
  state.materials = FindSlots("RepairStuffBoxItem", REPAIR_GRID_MAX);
  state.tool = FindSlot(Ui(self, "RepairItem1"));
  state.material = FindSlot(Ui(self, "RepairItem2"));
  state.preview = FindSlot(Ui(self, "RepairItem3"));
}

void RepairFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  Ui("WaitRepairBox")->resetOffsetPos();
  Ui("RepairStuffBox")->resetOffsetPos();
  // Events are ignored while the panel is hidden, so this repaints both lists from the bags as
  // they are now.
  ClearRepairFrame();
}

void RepairFrame_OnEvent(Frame* self, EventId event) {
  if (!self->IsShown()) return;
  const GridIndex grid = CurEventBody().backpack.grid_index;
  if (event == GE_BACKPACK_CHANGE) {
    if (IsBagGrid(grid)) FollowBags();
    return;
  }
  // Both events carry a grid; for a repair result its item supplies the name in the message. If no
  // definition is found the message is skipped, but the anvil is cleared all the same.
  if (const ItemDef* def = DefMgr->getItemDef(ClientBackpack->getGridItem(grid))) {
    ShowGameTips(def->Name + " 修理成功！");
  }
  ClearRepairFrame();
}

void RepairFrame_OnHide() {
  ClearRepairFrame();
  HideLongPressCard();
  ClientCurGame->setOperateUI(false);
}

}  // namespace

void RegisterRepair(Registry& registry) {
  // Drops the slots of an earlier registration. They stay unset until RepairFrame_OnLoad finds
  // them, so nothing may paint before that.
  state = {};
  AddSlotOwner({.family = "WaitRepairBoxItem", .tap = WaitRepairItemOnclick, .longPress = ShowLongPressCard});
  AddSlotOwner(
      {.family = "RepairStuffBoxItem", .tap = RepairStuffItemOnclick, .longPress = ShowLongPressCard});
  AddSlotOwner({.family = "RepairItem", .tap = RepairItemOnclick, .longPress = ShowLongPressCard});
  VORN_BIND(registry, RepairFrame_OnLoad);
  VORN_BIND(registry, RepairFrame_OnShow);
  VORN_BIND(registry, RepairFrame_OnEvent);
  VORN_BIND(registry, RepairFrame_OnHide);
  VORN_BIND(registry, RepairFrameRepairBtn_OnClick);
  registry.bind<PressCloseIcon>("RepairFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("RepairFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("RepairFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
