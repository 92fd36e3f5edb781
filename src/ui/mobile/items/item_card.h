// An item's detail card. Its source is the button that it was opened from, and a screen says what the card's
// place button does for its buttons when it registers:
//
//   AddPlaceAction({.family = "EquipRideBoxItem", .label = "装备", .place = EquipRideBoxItemPlace});
#pragma once

#include <string>
#include <string_view>

#include "host/frame.h"
#include "host/grids.h"

namespace vorn::mobile {

// What the card will show when it next opens.
struct CardState {
  ItemId tipsItemId = 0;
  GridIndex tipsGridIndex = kNoGrid;
  bool IsLongPressTips = false;  // it stands at the pressed button, and its opener closes it
  ItemId PressItemId = 0;
  double PressItemTop = 0, PressItemBottom = 0, PressItemLeft = 0, PressItemRight = 0;
};
inline CardState cardState;

struct PlaceAction {
  std::string_view family;  // a part of the source's name
  std::string_view label;
  void (*place)(GridIndex grid) = nullptr;
  void (*clearMarks)() = nullptr;          // when the card is tapped away
  bool (*applies)(ItemId item) = nullptr;  // without one, always
};

// Of several for one source, the first that applies counts.
void AddPlaceAction(const PlaceAction& action);

// The action of a family whose slots offer to use an account item.
PlaceAction UseItemAction(std::string_view family);

// Opens the card for what a grid holds. An empty grid shows none.
void SetMTipsInfo(GridIndex grid, std::string_view source, bool isLong = false);

// The card of a held button, which has no source: for a grid's item, and for an item that lies in no grid.
void ShowLongPressCard(Frame* button, GridIndex grid);
void ShowLongPressItemCard(Frame* button, ItemId item);
void HideLongPressCard();

// An enchantment's name and level, or nothing without a definition.
std::string EnchantLabel(int id);

const std::string& ItemCardSource();
bool IsItemCardShown();
void HideItemCard();

}  // namespace vorn::mobile
