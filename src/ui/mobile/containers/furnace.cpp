// The furnace panel: what can be smelted and what can burn, beside the furnace's slots and bars.
#include <fmt/core.h>

#include <algorithm>

#include "host/client_backpack.h"
#include "host/container.h"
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
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Lists the bag items that can be smelted or burnt, and mirrors the furnace's own slots and bars.
// Taps send a request to move items and paint no slots themselves: the backpack events that follow
// repaint the side that changed. FurnaceFrame_OnLoad finds the slots that the painters use, and
// hiding the panel leaves the container.
constexpr int FURNACE_GRID_MAX = 30;

struct State {
  SlotList ores, fuels, furnace;
} state;

// Returns a copy, blank for an item without a furnace definition, so the two tests below need no
// null check.
FurnaceDef FurnaceDefIn(GridIndex grid) {
  const FurnaceDef* def = DefMgr->getFurnaceDef(ClientBackpack->getGridItem(grid));
  return def ? *def : FurnaceDef{};
}

bool IsFuel(GridIndex grid) { return FurnaceDefIn(grid).Heat > 0; }
// Fuel takes precedence: an item with both Heat and a Result goes to the fuels alone, so no grid
// appears in both lists.
bool IsOre(GridIndex grid) { return !IsFuel(grid) && FurnaceDefIn(grid).Result > 0; }

void UpdateFurnaceLeftFrame() {
  FillSlotList(state.ores, BagGrids(IsOre));
  FillSlotList(state.fuels, BagGrids(IsFuel));
}

// Whichever furnace grid changed, the result slot is worked out again, since it depends on the
// input as well as on its own content. If the result is empty and the input would make item 12,
// the slot shows the icon of 12 in gray.
void UpdateFurnaceRightFrame(GridIndex grid) {
  RepaintSlotOf(state.furnace, FURNACE_START_INDEX, grid);
  const FurnaceDef* input = DefMgr->getFurnaceDef(ClientBackpack->getGridItem(kFurnaceInput));
  const ItemId expected = input ? input->Result : 0;
  const ItemId made = ClientBackpack->getGridItem(kFurnaceResult);

  // Relies on the result being the last slot that FurnaceFrame_OnLoad found.
  const Slot& result = state.furnace.back();
  const bool previewed = made == 0 && expected > 0;
  if (made == 0) PaintEmptySlot(result);
  if (previewed) SetItemIcon(result.icon, expected);
  // Set in both directions, so the gray look of a preview goes away once the real product arrives.
  result.icon->SetGray(previewed);
  result.lack->SetShown(previewed);

  // Whatever the input makes, if anything, the result slot must be emptied before it can.
  const bool inTheWay = input && made != 0 && made != expected;
  Ui("FurnaceFrameTips3")->SetShown(inTheWay && ClientBackpack->getGridEnough(kFurnaceResult));
  const ItemDef* def = DefMgr->getItemDef(made);
  Ui("FurnaceFrameName")->SetText(def ? def->Name + ":" : "");
  ReplaceText(Ui("FurnaceFrameItemDesc"), def ? def->Desc : "");
}

void PaintBars() {
  // Attribute events can arrive while no container is open.
  if (!OpenContainer) return;
  Ui("FurnaceFrameFuelProgressBar")->SetValue(OpenContainer->getAttrib(FurnaceAttrib::Heat));
  Ui("FurnaceFrameArrowProgressBar")->SetValue(OpenContainer->getAttrib(FurnaceAttrib::Progress));
}

// The target is a template argument because a slot action receives just the button and the grid;
// each list gets its own instance.
template <GridIndex Target>
void LoadInto(Frame* /*button*/, GridIndex grid) {
  // Has to precede the swap, after which the grid may hold something else.
  ShowNameTip(grid);
  CurMainPlayer->swapItem(grid, Target);
}

// Moves as much as fits: of 20 items with room for 12 in the bags, 12 go and 8 stay. A result that
// isn't yet enough to take is ignored without a message.
void FurnaceItemOnclick(Frame* /*button*/, GridIndex grid) {
  const ItemId item = ClientBackpack->getGridItem(grid);
  if (item < 1 || (grid == kFurnaceResult && !ClientBackpack->getGridEnough(grid))) return;
  const int count = std::min(ClientBackpack->getGridNum(grid), RoomInBags(item));
  if (count == 0) return ShowGameTips(kBagsAreFull);
  // The messages read the name from the grid, so they come before the items leave it.
  if (grid == kFurnaceResult) {
    ShowGameTips(fmt::format("获得{}个{}", count, ClientBackpack->getGridItemName(grid)), TipKind::Tick);
  } else {
    ShowNameTip(grid);
  }
  BackPackAddItem(grid, count);
}

void FurnaceFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_ATTRIB_CHANGE, GE_BACKPACK_CHANGE);
  state.ores = FindSlots("FurnaceStuffBoxItem", FURNACE_GRID_MAX);
  state.fuels = FindSlots("FurnaceFuelBoxItem", FURNACE_GRID_MAX);
  state.furnace = FindSlots("FurnaceFrameFurnaceItem", kFurnaceGridCount);
}

// The furnace's side is drawn by the events that the host sends when it opens one.
void FurnaceFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  UpdateFurnaceLeftFrame();
  SuspendEatingHint();
}

void FurnaceFrame_OnEvent(Frame* self, EventId event) {
  if (event == GE_BACKPACK_ATTRIB_CHANGE) return PaintBars();
  const GridIndex grid = CurEventBody().backpack.grid_index;
  // Bag changes are skipped while the panel is hidden, because showing it fills both lists anew.
  if (IsBagGrid(grid) && self->IsShown()) UpdateFurnaceLeftFrame();
  // There is no test for visibility here: the drawing on opening depends on these events, and one
  // that came before the panel was shown would otherwise be lost. The range test needs the input,
  // fuel and result grids to be consecutive.
  if (grid >= kFurnaceInput && grid <= kFurnaceResult) UpdateFurnaceRightFrame(grid);
}

// Undoes what showing the panel began: the eating hint suspended there resumes here, and the lists
// scroll back to their start.
void FurnaceFrame_OnHide() {
  Ui("FurnaceStuffBox")->resetOffsetPos();
  Ui("FurnaceFuelBox")->resetOffsetPos();
  HideLongPressCard();
  LeaveContainer();
  ResumeEatingHint();
}

void OwnSlots(std::string_view family, SlotAction tap) {
  AddSlotOwner({.family = family, .tap = tap, .longPress = ShowLongPressCard, .releaseClosesCard = true});
}

}  // namespace

void RegisterFurnace(Registry& registry) {
  state = {};
  OwnSlots("FurnaceStuffBoxItem", LoadInto<kFurnaceInput>);
  OwnSlots("FurnaceFuelBoxItem", LoadInto<kFurnaceFuel>);
  OwnSlots("FurnaceItem", FurnaceItemOnclick);
  VORN_BIND(registry, FurnaceFrame_OnLoad);
  VORN_BIND(registry, FurnaceFrame_OnShow);
  VORN_BIND(registry, FurnaceFrame_OnEvent);
  VORN_BIND(registry, FurnaceFrame_OnHide);
  registry.bind<PressCloseIcon>("FurnaceFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("FurnaceFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("FurnaceFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
