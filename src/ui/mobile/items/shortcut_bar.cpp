// The shortcut bar's looks: its slots, the selection, the blink after a move and the tutorial's hints.
#include "ui/mobile/items/shortcut_bar.h"

#include <algorithm>

#include "host/client_backpack.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kSlotsLeft = 10, kSlotsTop = 6, kSlotsSpread = 413;
constexpr int kSlideDistance = 100, kSlideStep = 25;

struct State {
  SlotList slots;
  int ShortCutOffset = 0;  // of the slide-in, which plays once
} state;

void ShowSelectionFrame(bool shown) {
  if (const Frame* button = ShortcutButton(SelectedShortcutGrid())) {
    Ui(button, "ContentBoxTexture1")->SetShown(shown);
  }
}

void ShortCutFrame_UpdateOneGrid(GridIndex grid) { RepaintSlotOf(state.slots, SHORTCUT_START_INDEX, grid); }

void ShortCutFrame_Selected(int index) {
  // With the pack page or the storage box open, a selection event neither shows the frame nor
  // changes the index, which stays as it is for ResumeShortcutSelection.
  if (IsShown("BackpackFramePackFrame") || IsShown("StorageBoxFrame")) return;
  // ShowSelectionFrame works on the index in playState, so the old frame has to go before the
  // index changes.
  ShowSelectionFrame(false);
  playState.ShortCut_SelectedIndex = index;
  if (IsShown("PlayMainFrame")) SetGridEffectForNoviceGuide();
  ShowSelectionFrame(true);
}

void TickBlink() {
  if (shortcutState.SwapBlinkBtnName.empty()) return;
  if (shortcutState.SwapBlinkTime <= 0) return EndSwapBlink();
  // The count drops before the test. From 4 it goes 3 lit, 2 dark, 1 lit, 0 dark, and the tick
  // after that ends the blink.
  const bool lit = --shortcutState.SwapBlinkTime % 2 == 1;
  Ui(shortcutState.SwapBlinkBtnName, "ContentBlinkTexture")->SetShown(lit);
}

void TickSlideIn(Frame* bar) {
  if (!shortcutState.ShortCutNoviceShow) return;
  // The flag is worked out from the old offset. The offset goes 25, 50, 75, 100 and the bar stands
  // 75, 50, 25, 0 below its place; the fifth tick finds 100 + 25 > 100 and clears the flag.
  shortcutState.ShortCutNoviceShow = state.ShortCutOffset + kSlideStep <= kSlideDistance;
  state.ShortCutOffset = std::min(state.ShortCutOffset + kSlideStep, kSlideDistance);
  bar->SetPoint(Anchor::Bottom, Ui("PlayMainFrame"), Anchor::Bottom, 0,
                kSlideDistance - state.ShortCutOffset);
}

void PlayShortcut_OnLoad(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_SHORTCUT_SELECTED);
  self->setUpdateTime(kSlowTickSeconds);
  state.slots = FindSlots("ToolShortcut", MAX_SHORTCUT);
  for (int i = 0; i < MAX_SHORTCUT; ++i) {
    // Multiplying before dividing keeps the rounding from adding up: the first slot stands at 10
    // and the last at exactly 10 + 413 = 423.
    const int left = kSlotsLeft + kSlotsSpread * i / (MAX_SHORTCUT - 1);
    PlaceAt(state.slots[i].button, self, left, kSlotsTop);
  }
}

void PlayShortcut_OnShow() { SetGridEffectForNoviceGuide(); }

void PlayShortcut_OnUpdate(Frame* self) {
  TickBlink();
  TickSlideIn(self);
}

void PlayShortcut_OnEvent(EventId event) {
  if (event == GE_SHORTCUT_SELECTED) return ShortCutFrame_Selected(CurEventBody().shortcut.selectgrid);
  const GridIndex grid = CurEventBody().backpack.grid_index;
  grid < 0 ? ShortCutFrame_UpdateAllGrids() : ShortCutFrame_UpdateOneGrid(grid);
  SetGridEffectForNoviceGuide();
}

void HideHint(Frame* button) {
  Ui(button, "ContentEffect")->Hide();
  Ui(button, "ContentFinger")->Hide();
}

void PaintHint(Frame* button) {
  const ItemId goal = GuideGoalItem();
  // Hints are also taken off here, so a slot that the goal item has left does not keep them when
  // the bag changes.
  if (ClientBackpack->getGridItem(GridOf(button)) != goal) return HideHint(button);
  PlayLooping(Ui(button, "ContentEffect"));
  if (SelectedShortcutGrid() == kNoGrid) return;
  Frame* finger = Ui(button, "ContentFinger");
  // The finger points at what to take in hand, so it goes once the goal is held, while the effect
  // stays.
  ClientBackpack->getGridItem(SelectedShortcutGrid()) == goal ? finger->Hide() : PlayLooping(finger);
}

void ForEachBagButton(void (*visit)(Frame* button)) {
  for (const Slot& slot : state.slots) visit(slot.button);
  for (int number = 1; number <= kBackpackGridCount; ++number)
    visit(Ui("BackpackFramePackFrameItem", number));
}

}  // namespace

Frame* ShortcutButton(GridIndex grid) {
  const Slot* slot = SlotShowing(state.slots, grid);
  return slot ? slot->button : nullptr;
}

GridIndex SelectedShortcutGrid() {
  const int index = playState.ShortCut_SelectedIndex;
  return index < 0 || index >= MAX_SHORTCUT ? kNoGrid : SHORTCUT_START_INDEX + index;
}

void ShortCutFrame_UpdateAllGrids() { PaintSlots(state.slots, SHORTCUT_START_INDEX); }

void HideShortCutAllItemBoxTexture() { HidePickFrames(state.slots); }

void SetToolShortcutTexture(std::string_view button) {
  HideShortCutAllItemBoxTexture();
  ShowPickFrame(button);
}

// Only the looks go; playState keeps the index, from which ResumeShortcutSelection restores the
// frame.
void SuspendShortcutSelection() {
  ShowSelectionFrame(false);
  if (const Frame* button = ShortcutButton(SelectedShortcutGrid()))
    Ui(button, "ContentUVAnimationTex")->Hide();
}

void ResumeShortcutSelection() {
  HideShortCutAllItemBoxTexture();
  if (SelectedShortcutGrid() == kNoGrid) return;
  if (CurMainPlayer) CurMainPlayer->setCurShortcut(playState.ShortCut_SelectedIndex);
  ShowSelectionFrame(true);
}

void StartSwapBlink(std::string_view button) {
  EndSwapBlink();
  // The time is not set here, because EndSwapBlink has just reset it to kBlinkToggles. An empty
  // name leaves nothing to blink, as TickBlink returns on it at once.
  shortcutState.SwapBlinkBtnName = button;
}

void EndSwapBlink() {
  if (!shortcutState.SwapBlinkBtnName.empty())
    Ui(shortcutState.SwapBlinkBtnName, "ContentBlinkTexture")->Hide();
  shortcutState.SwapBlinkBtnName.clear();
  shortcutState.SwapBlinkTime = kBlinkToggles;
}

void SetGridEffectForNoviceGuide() {
  // A goal of 0 must not reach PaintHint, where it would equal the 0 of an empty grid and light
  // the empty slots.
  if (GuideGoalItem() != 0) ForEachBagButton(PaintHint);
}

// Asks for no goal, so the hints can be cleared even when the tutorial has moved past the step.
void HideGridEffectForNoviceGuide() { ForEachBagButton(HideHint); }

ItemId GuideGoalItem() {
  if (AtGuideStep(GuideStep::ChooseTable, GuideStep::PlaceTable)) return kCraftingTableItem;
  return AtGuideStep(GuideStep::ChooseBread, GuideStep::EatBread) ? kBreadItem : 0;
}

// Acts only in the table and bread lessons. Example: at EatBread a player who takes another item
// in hand is sent back to ChooseBread; with the bread in hand ChooseBread is completed.
void GuideHeldItem(ItemId held) {
  const ItemId goal = GuideGoalItem();
  if (goal == 0) return;
  const bool table = goal == kCraftingTableItem;
  const GuideStep step = table ? GuideStep::ChooseTable : GuideStep::ChooseBread;
  table ? Hide("GuideTipsFrame") : HideGuideFingerFrame();
  if (held != goal) return RepeatGuideSteps(step, step);
  if (table) HideAllFrame();
  CompleteGuideStep(step);
}

void RegisterShortcutBar(Registry& registry) {
  state = {};
  shortcutState = {};
  VORN_BIND(registry, PlayShortcut_OnLoad);
  VORN_BIND(registry, PlayShortcut_OnShow);
  VORN_BIND(registry, PlayShortcut_OnUpdate);
  VORN_BIND(registry, PlayShortcut_OnEvent);
}

}  // namespace vorn::mobile
