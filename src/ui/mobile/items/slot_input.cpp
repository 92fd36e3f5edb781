// The slot templates' handlers, which pass each touch on to the screen that owns the slot.
#include "ui/mobile/items/slot_input.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/client_backpack.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_tip.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Routes the touches of two shared slot templates to the screen whose family name occurs in the
// button's name, and holds the move logic that such screens share. Screens add their `SlotOwner`
// at registration, and each touch looks the owner up again. A hold lives in a `MoveHold`: the
// press resets it, ticks open and fill the move bar, and hiding the bar sets off the move. The
// click comes last and is dropped if the bar was opened.
constexpr double kMoveDelaySeconds = 0.2;
constexpr double kWholeStackSeconds = 1.0;

struct State {
  std::vector<SlotOwner> owners;
  MoveHold hold;  // of the press on a `CraftingTableGridBtn`
} state;

// The first owner added wins if two families match. A button without an owner gets `kNobody`,
// whose null actions and false flags make every touch on it do nothing.
const SlotOwner& OwnerOf(std::string_view button) {
  static constexpr SlotOwner kNobody;
  const auto found = std::ranges::find_if(
      state.owners, [&](const SlotOwner& owner) { return Contains(button, owner.family); });
  return found == state.owners.end() ? kNobody : *found;
}

// Takes the action as a member pointer, so that taps and long presses pass the same checks for a
// grid and a player.
void Run(SlotAction SlotOwner::*action, Frame* button) {
  const SlotAction run = OwnerOf(button->GetName()).*action;
  if (run && GridOf(button) != kNoGrid && CurMainPlayer) run(button, GridOf(button));
}

void PackGridBtn_OnClick(Frame* self) { Run(&SlotOwner::tap, self); }

void PackGridBtn_OnMouseDownUpdate(Frame* self, double seconds) {
  if (seconds >= kLongPressSeconds) Run(&SlotOwner::longPress, self);
}

void PackGridBtn_OnMouseUp(Frame* self) {
  if (!OwnerOf(self->GetName()).releaseClosesCard) return;
  Hide("LongPressItemTipsFrame");
  HideLongPressCard();
}

void CraftingTableGridBtn_OnMouseDown() { state.hold = {}; }

void CraftingTableGridBtn_OnMouseDownUpdate(Frame* self, double seconds) {
  if (OwnerOf(self->GetName()).holdMoves) HoldToMove(state.hold, self, seconds);
}

void CraftingTableGridBtn_OnMouseUp() { ReleaseMove(state.hold); }

void CraftingTableGridBtn_OnClick(Frame* self) {
  if (!state.hold.started) Run(&SlotOwner::tap, self);
}

// The grid is handed over before the bar shows, because the move happens later, when the bar
// hides.
void ShowMoveBar(Frame* button) {
  hooks.SetMoveStorageItemIndex(GridOf(button));
  Frame* bar = Ui("MoveProgressBarFrame");
  bar->SetPoint(Anchor::Bottom, button, Anchor::Top, 0, 0);
  bar->Show();
}

}  // namespace

void AddSlotOwner(const SlotOwner& owner) { state.owners.push_back(owner); }

void SetOnclikItemBoxTexture(std::string_view button) {
  // Clearing comes first: a clear that hides the family's frames would otherwise hide the new one
  // too.
  if (const auto clearPicks = OwnerOf(button).clearPicks) clearPicks();
  ShowPickFrame(button);
}

void DiscardStack(GridIndex grid) {
  // Count and name are read while the stack is still in the grid. An empty grid gives no message.
  const int count = ClientBackpack->getGridNum(grid);
  if (count > 0) UpdateTipsFrame(fmt::format("丢弃了{}×{}", ClientBackpack->getGridItemName(grid), count));
  CurMainPlayer->discardItem(grid, count);
}

void MoveAcross(GridIndex from, int count) {
  if (!CurMainPlayer) return;
  IsBagGrid(from) ? CurMainPlayer->storeItem(from, count)
                  : BackPackAddItem(from, count, PackPriority::BackpackFirst);
}

void TapToMove(Frame* button, GridIndex grid, void (*mark)(std::string_view button)) {
  if (ClientBackpack->getGridItem(grid) == 0) return;
  if (ClientBackpack->getGridEnchantNum(grid) > 0) {
    SetMTipsInfo(grid, button->GetName());
    return mark(button->GetName());
  }
  // A card left open by an earlier tap on an enchanted item would no longer match what is being
  // moved, so it goes, with its mark.
  if (IsItemCardShown()) {
    HideItemCard();
    mark({});
  }
  MoveAcross(grid, 1);
  if (!IsBagGrid(grid)) ShowGridTip(grid);
}

int MovableCount(GridIndex grid) {
  return InCreativeMode() && IsBagGrid(grid) ? ClientBackpack->getGridMaxStack(grid)
                                             : ClientBackpack->getGridNum(grid);
}

void HoldToMove(MoveHold& hold, Frame* button, double seconds) {
  const GridIndex grid = GridOf(button);
  if (hold.IsMoveFinish || seconds <= kMoveDelaySeconds || ClientBackpack->getGridItem(grid) == 0) return;
  if (!hold.started) {
    hold = {.started = true, .startedAt = seconds};
    ShowMoveBar(button);
  }
  const double share = std::min((seconds - hold.startedAt) / kWholeStackSeconds, 1.0);
  Ui("MoveProgressBar")->SetValue(share);
  Ui("MoveProgressBarFrameDesc")
      ->SetText(fmt::format("移动{}个{}", static_cast<int>(MovableCount(grid) * share),
                            ClientBackpack->getGridItemName(grid)));
  hold.IsMoveFinish = seconds - hold.startedAt > kWholeStackSeconds;
  if (hold.IsMoveFinish) ReleaseMove(hold);
}

// Leaves `started` set for the click that follows. A press of up to 0.2 s opened no bar, so
// nothing is hidden and its tap goes through.
void ReleaseMove(const MoveHold& hold) {
  if (hold.started) Hide("MoveProgressBarFrame");  // its hide handler does the move
}

void RegisterSlotInput(Registry& registry) {
  // Empties the owner list, so this has to run before any screen calls `AddSlotOwner`.
  state = {};
  VORN_BIND(registry, PackGridBtn_OnClick);
  VORN_BIND(registry, PackGridBtn_OnMouseDownUpdate);
  VORN_BIND(registry, PackGridBtn_OnMouseUp);
  VORN_BIND(registry, CraftingTableGridBtn_OnMouseDown);
  VORN_BIND(registry, CraftingTableGridBtn_OnMouseDownUpdate);
  VORN_BIND(registry, CraftingTableGridBtn_OnMouseUp);
  VORN_BIND(registry, CraftingTableGridBtn_OnClick);
}

}  // namespace vorn::mobile
