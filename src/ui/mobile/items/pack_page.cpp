// The pack page: what the player carries. One tap selects a slot, and a second moves its item.
#include "ui/mobile/items/pack_page.h"

#include "host/client_backpack.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kFamily = "PackFrameItem";
constexpr double kUnusedSlotAlpha = 0.75;

struct State {
  SlotList slots;
  GridIndex selectBackpackGrid = kNoGrid;  // of the page or of the shortcut bar
} state;

// The page has BACK_PACK_GRID_MAX buttons, but only the first kBackpackGridCount stand for grids.
// first() needs that many slots, so PackFrame_OnLoad must have filled the list.
std::span<const Slot> LiveSlots() { return std::span(state.slots).first(kBackpackGridCount); }

bool OnBar(GridIndex grid) { return IsGridIndexType(grid, SHORTCUT_START_INDEX); }

bool Holds(GridIndex grid) { return ClientBackpack->getGridItem(grid) != 0; }

// Between the page and the bar any two slots trade. Within one of them an item only goes to an empty slot,
// so that the player can look through the items by tapping one after another.
bool CanSwapItem(GridIndex grid) {
  const GridIndex selected = state.selectBackpackGrid;
  if (selected == kNoGrid) return false;
  // Two full slots on the page compare equal, so the second tap selects instead of moving; so does
  // a second tap on the same slot. If the selected slot is empty and the tapped one is full, the
  // two also trade. Between page and bar only two empty slots refuse.
  return OnBar(selected) != OnBar(grid) ? Holds(selected) || Holds(grid) : Holds(selected) != Holds(grid);
}

std::string_view GetBtnNameForSlectGrid() {
  const Slot* slot = SlotShowing(state.slots, state.selectBackpackGrid);
  const Frame* button = slot ? slot->button : ShortcutButton(state.selectBackpackGrid);
  return button ? button->GetName() : std::string_view();
}

void HidePackFrameAllItemBoxTexture() { HidePickFrames(state.slots); }

void ClearPackSelection() {
  HidePackFrameAllItemBoxTexture();
  HideShortCutAllItemBoxTexture();
  state.selectBackpackGrid = kNoGrid;
}

// After the move the item lies in the tapped slot, or in the selected one if that was empty
// before. The blinking button is therefore picked before anything moves and before
// ClearPackSelection forgets the grid.
void MoveSelected(Frame* button, GridIndex grid) {
  const GridIndex from = state.selectBackpackGrid;
  StartSwapBlink(Holds(from) ? button->GetName() : GetBtnNameForSlectGrid());
  // Equal ids here mean the same item in both slots, never two empty ones, as CanSwapItem refuses
  // such a pair. Stacks of one item merge; the rest trade places.
  if (ClientBackpack->getGridItem(from) == ClientBackpack->getGridItem(grid)) {
    CurMainPlayer->mergeItem(from, grid);
  } else {
    CurMainPlayer->swapItem(from, grid);
  }
  ClearPackSelection();
  // A move onto the bar makes that slot the selected one, which ResumeShortcutSelection takes in
  // hand when the page closes.
  if (OnBar(grid)) playState.ShortCut_SelectedIndex = grid - SHORTCUT_START_INDEX;
  HideItemCard();
}

// Buttons past the last real grid ignore taps.
void TapPackSlot(Frame* button, GridIndex grid) {
  if (grid < BACKPACK_START_INDEX + kBackpackGridCount) TapOnPackPage(button, grid);
}

void DiscardPackSlot(Frame* /*button*/, GridIndex grid) {
  if (InTutorialWorld()) return;
  if (Holds(grid) && grid == state.selectBackpackGrid) ClearPackSelection();
  DiscardStack(grid);
}

void PackFrame_UpdateOneGrid(GridIndex grid) { RepaintSlotOf(LiveSlots(), BACKPACK_START_INDEX, grid); }

void PackFrame_UpdateAllGrids() { PaintSlots(LiveSlots(), BACKPACK_START_INDEX); }

void PackFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  state.slots = FindSlots("BackpackFramePackFrameItem", BACK_PACK_GRID_MAX);
  for (const Slot& unused : std::span(state.slots).subspan(kBackpackGridCount)) {
    Ui(unused.button, "BkgTexture")->SetBlendAlpha(kUnusedSlotAlpha);
  }
}

void PackFrame_OnShow() {
  SuspendShortcutSelection();
  SetGridEffectForNoviceGuide();
}

// A negative grid stands for a change of the whole pack.
void PackFrame_OnEvent() {
  const GridIndex grid = CurEventBody().backpack.grid_index;
  grid < 0 ? PackFrame_UpdateAllGrids() : PackFrame_UpdateOneGrid(grid);
}

// Sorting moves items under the selection, so the mark, the card and the remembered grid are all
// dropped.
void PackFrameTidyBtn_OnClick() {
  if (CurMainPlayer) CurMainPlayer->sortPack(BACKPACK_START_INDEX);
  PackFrame_UpdateAllGrids();
  HideItemCard();
  ClearPackSelection();
}

}  // namespace

void TapOnPackPage(Frame* button, GridIndex grid) {
  if (CanSwapItem(grid)) return MoveSelected(button, grid);
  // ClearPackSelection resets the remembered grid, so it has to come before the new one is stored.
  ClearPackSelection();
  state.selectBackpackGrid = grid;
  SetOnclikItemBoxTexture(button->GetName());
  SetMTipsInfo(grid, button->GetName());
}

void PackFrame_OnHide() {
  ClearPackSelection();
  ResumeShortcutSelection();
  if (SelectedShortcutGrid() != kNoGrid) {
    // GuideHeldItem may change the tutorial's step, on which GuideGoalItem depends, so the hints
    // are painted after it.
    GuideHeldItem(ClientBackpack->getGridItem(SelectedShortcutGrid()));
    SetGridEffectForNoviceGuide();
  }
  HideItemCard();
  EndSwapBlink();
}

void RegisterPackPage(Registry& registry) {
  state = {};
  AddSlotOwner({.family = kFamily,
                .tap = TapPackSlot,
                .longPress = DiscardPackSlot,
                .clearPicks = HidePackFrameAllItemBoxTexture});
  AddPlaceAction(UseItemAction(kFamily));
  VORN_BIND(registry, PackFrame_OnLoad);
  VORN_BIND(registry, PackFrame_OnShow);
  VORN_BIND(registry, PackFrame_OnHide);
  VORN_BIND(registry, PackFrame_OnEvent);
  VORN_BIND(registry, PackFrameTidyBtn_OnClick);
}

}  // namespace vorn::mobile
