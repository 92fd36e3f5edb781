// Taps and holds on the slots of the templates `PackGridBtn` and `CraftingTableGridBtn`. A screen says what
// its buttons do when it registers:
//
//   AddSlotOwner({.family = "FurnaceItem", .tap = TapFurnaceSlot, .longPress = ShowLongPressCard});
#pragma once

#include <string_view>

#include "host/frame.h"

namespace vorn::mobile {

inline constexpr double kLongPressSeconds = 0.6;

// Never called for a button that shows no grid.
using SlotAction = void (*)(Frame* button, GridIndex grid);

struct SlotOwner {
  std::string_view family;  // a part of its buttons' names
  SlotAction tap = nullptr;
  SlotAction longPress = nullptr;  // `PackGridBtn`: on every tick of a long press
  bool releaseClosesCard = false;  // `PackGridBtn`: a long-press card goes with the finger
  bool holdMoves = false;          // `CraftingTableGridBtn`: a hold moves a share of the stack
  void (*clearPicks)() = nullptr;  // for `SetOnclikItemBoxTexture`
};

void AddSlotOwner(const SlotOwner& owner);

// Moves the pick frame of the button's family to it. An empty name does nothing.
void SetOnclikItemBoxTexture(std::string_view button);

// Throws the grid's stack away, and says so.
void DiscardStack(GridIndex grid);

// Moving items between the bags and the open container.

// Out of the bags into the container, or the other way.
void MoveAcross(GridIndex from, int count);

// Moves one item across. An enchanted one opens its card instead, so that it isn't moved unseen. `mark`
// frames the named button, or none.
void TapToMove(Frame* button, GridIndex grid, void (*mark)(std::string_view button));

// What a full move bar moves. In creative mode the bags never run out.
int MovableCount(GridIndex grid);

// One press on a slot, which a hold turns into a move of a growing share of the stack.
struct MoveHold {
  bool started = false;  // the tap that ends the press then does nothing
  bool IsMoveFinish = false;
  double startedAt = 0;  // the seconds held when the move bar appeared
};

void HoldToMove(MoveHold& hold, Frame* button, double seconds);
void ReleaseMove(const MoveHold& hold);

}  // namespace vorn::mobile
