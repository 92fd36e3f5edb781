// What the props, coin and stash pages share: a scroll box of buttons, two to a row.
#pragma once

#include <array>
#include <string_view>

#include "host/def_mgr.h"
#include "host/frame.h"

namespace vorn::mobile {

inline constexpr int kListButtonCount = 50;

struct ListButton {
  Frame *button, *name, *desc, *iconBkg, *icon, *vornIcon, *count, *currency, *cost, *tag, *tagName;
};

struct StoreList {
  Frame* box = nullptr;
  Frame* plane = nullptr;
  std::array<ListButton, kListButtonCount> buttons{};
};

// Finds a page's buttons, and lays them out on the box's plane.
StoreList LoadStoreList(std::string_view box, std::string_view buttonPrefix);

void UpdateStoreBoxPlane(const StoreList& list, std::size_t entries);

// Takes everything off the buttons. Those of the entries show, ready to be filled, and empty ones pad a
// short list if the page wants that.
enum class Padding { None, EmptyButtons };
void ClearStoreList(const StoreList& list, std::size_t entries, Padding padding);

// Clears the buttons, then has `paint` fill one for each entry that a button is left for.
template <class Entries, class Paint>
void PaintStoreList(const StoreList& list, const Entries& entries, Padding padding, Paint paint) {
  ClearStoreList(list, entries.size(), padding);
  for (std::size_t i = 0; i < entries.size() && i < list.buttons.size(); ++i)
    paint(list.buttons[i], *entries[i]);
}

// Each shows and fills some parts of a cleared button.
void PaintListTexts(const ListButton& button, std::string_view name, Color nameColor, std::string_view desc);
void PaintListItem(const ListButton& button, ItemId item, int count, std::string_view desc);
void PaintListCost(const ListButton& button, std::string_view cost, OfferTag tag);

// Whether the account may still buy what has this purchase limit.
bool IsUnderLimit(int limitId, int allowed);

}  // namespace vorn::mobile
