// Taps and holds on the shortcut bar, whose meaning depends on the screen that is open above it.
#include "host/client_backpack.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/items/pack_page.h"
#include "ui/mobile/items/palette.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Turns touches on a bar slot into an act chosen by the screen that is open. A press resets
// `state`; its ticks then grow a move into the container or, with none open, discard the stack.
// The click that ends the press acts only if neither has begun. It goes to the pack page, the
// creative palette or the container, in that order of preference, and otherwise takes the slot's
// item in hand.
constexpr std::string_view kFamily = "ToolShortcut";

// The press under way.
struct State {
  MoveHold hold{};
  bool discarded = false;
  bool meantForContainer = false;  // so that it can't become a discard if the container closes
} state;

bool StorageShows() { return IsShown("StorageBoxFrame"); }

// Both flags outlive the release and are cleared by the next press, so the click that follows a
// hold still sees them.
bool IsShortcutLongPress() { return state.hold.started || state.discarded; }

// Outside the two steps named below, the guide hears of a tap only if it changes whether the goal
// is in hand. With goal 5 in hand, a tap on a slot of 7 reports 7, and one on another slot of 5
// reports nothing. The old selection has to be read before `setCurShortcut` replaces it.
void TakeInHand(GridIndex grid) {
  const ItemId goal = GuideGoalItem(), item = ClientBackpack->getGridItem(grid);
  // An item that arrived in the selected slot has yet to be chosen.
  const bool heldGoal = ClientBackpack->getGridItem(SelectedShortcutGrid()) == goal &&
                        !(item == goal && AtGuideStep(GuideStep::ChooseTable, GuideStep::ChooseBread));
  if ((item == goal) != heldGoal) GuideHeldItem(item);
  ShowGridTip(grid);
  CurMainPlayer->setCurShortcut(grid - SHORTCUT_START_INDEX);
}

void MItemButton_OnMouseDown() { state = {.meantForContainer = StorageShows()}; }

void MItemButton_OnMouseDownUpdate(Frame* self, double seconds) {
  if (GridOf(self) == kNoGrid || !CurMainPlayer) return;
  if (StorageShows()) return HoldToMove(state.hold, self, seconds);
  // `discarded` stops later ticks of the same press from discarding again.
  if (seconds < kLongPressSeconds || IsShortcutLongPress() || state.meantForContainer) return;
  if (IsShown("CreateBackpackFrame") || InCreativeMode()) return;
  DiscardStack(GridOf(self));
  state.discarded = true;
}

void MItemButton_OnMouseUp() { ReleaseMove(state.hold); }

void MItemButton_OnClick(Frame* self) {
  const GridIndex grid = GridOf(self);
  if (grid == kNoGrid || IsShortcutLongPress() || !CurMainPlayer) return;
  if (IsShown("BackpackFramePackFrame")) return TapOnPackPage(self, grid);
  if (IsShown("CreateBackpackFrame") && paletteState.selectCreateItemId > 0)
    return PutPaletteItem(self, grid);
  if (StorageShows()) return TapToMove(self, grid, SetToolShortcutTexture);
  TakeInHand(grid);
}

// Tests for the container as `applies` does, so a call after it has closed stores nothing.
void ToolShortcutPlace(GridIndex grid) {
  if (StorageShows() && ClientBackpack->getGridItem(grid) > 0) CurMainPlayer->storeItem(grid, 1);
}

}  // namespace

void RegisterShortcutInput(Registry& registry) {
  state = {};
  AddSlotOwner({.family = kFamily, .clearPicks = ShortCutFrame_UpdateAllGrids});
  AddPlaceAction({.family = kFamily,
                  .label = "存入",
                  .place = ToolShortcutPlace,
                  .clearMarks = HideShortCutAllItemBoxTexture,
                  .applies = [](ItemId) { return StorageShows(); }});
  AddPlaceAction(UseItemAction(kFamily));
  VORN_BIND(registry, MItemButton_OnMouseDown);
  VORN_BIND(registry, MItemButton_OnMouseDownUpdate);
  VORN_BIND(registry, MItemButton_OnMouseUp);
  VORN_BIND(registry, MItemButton_OnClick);
}

}  // namespace vorn::mobile
