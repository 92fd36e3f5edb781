// What the panels of the workstations, the trader and the mount have in common.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "ui/mobile/items/slots.h"

namespace vorn::mobile {

inline constexpr Color kAffordableColor{255, 246, 0};
inline constexpr Color kRefusalColor{255, 0, 0};

// In red when the player can't pay it.
void PaintStarPrice(Frame* label, int price, Color affordable = kAffordableColor);

// How many more of the item the bags can take.
int RoomInBags(ItemId item);

void ShowNameTip(GridIndex grid);

// Hands the input back to the world, and the open container back to the host.
void LeaveContainer();

// The anvil and the enchanting screen move nothing. They paint the bags as if what is chosen had left them.

// Empty for `kNoGrid`, or below a count of 1. The slot keeps its client id.
void PaintVirtualSlot(const Slot& slot, GridIndex grid, int shownCount);

// Lists those of the first candidates of which some are left, without gaps.
void FillRemainders(std::span<const Slot> slots, std::vector<GridIndex> candidates,
                    const std::function<int(GridIndex)>& shownCount);

}  // namespace vorn::mobile
