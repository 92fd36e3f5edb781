/*
 * Builds the store's button lists, fills their buttons and passes taps on to the right page.
 * LoadStoreList finds and places the frames, ClearStoreList then stores each entry's position on
 * its button, and the painting functions show the parts they need. A tap reads the position back
 * and gives it to the page that storeState.SelectStoreType names, so it has meaning only for the
 * list painted last on that page. The plane is sized apart from the painting, by
 * UpdateStoreBoxPlane.
 */
#include "ui/mobile/store/list_page.h"

#include <algorithm>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/store/coin_page.h"
#include "ui/mobile/store/prop_page.h"
#include "ui/mobile/store/stash_page.h"
#include "ui/mobile/store/store_frame.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int kColumns = 2;
constexpr int kRowsInView = 3;
constexpr int kColumnPitch = 462;
constexpr int kRowPitch = 137;
constexpr int kPlaneWidth = 904;

// A button's user data that holds its position in the list, from 1; 0 on an empty one.
constexpr int kPositionSlot = 0;

// The order must be that of ListButton's fields. All are frame pointers, so the compiler would
// accept two that were swapped.
ListButton FindListButton(Frame* button) {
  return {button,
          Ui(button, "Name"),
          Ui(button, "Desc"),
          Ui(button, "IconBkg"),
          Ui(button, "Icon"),
          Ui(button, "VornIcon"),
          Ui(button, "RightNum"),
          Ui(button, "CurrencyIcon"),
          Ui(button, "Cost"),
          Ui(button, "Tag"),
          Ui(button, "TagName")};
}

constexpr std::string_view TagName(OfferTag tag) {
  if (tag == OfferTag::Recommended) return "推荐";
  return tag == OfferTag::Discount ? "折扣" : "";
}

// A padding button passes on position 0. With any other store type selected the tap is dropped.
void StoreItem_OnClick(Frame* self) {
  const int position = self->GetClientUserData(kPositionSlot);
  if (storeState.SelectStoreType == StoreType::Prop)
    OpenProp(position);
  else if (storeState.SelectStoreType == StoreType::Stash)
    OpenStashItem(position);
}

// These buttons buy coins only while the coin page is selected; otherwise they act as ordinary
// store items.
void VornCoinItem_OnClick(Frame* self) {
  if (storeState.SelectStoreType != StoreType::VornCoin) return StoreItem_OnClick(self);
  BuyVornCoin(self->GetClientUserData(kPositionSlot));
}

}  // namespace

// Frames are numbered from 1 but placed from 0: button 4 has i = 3, so it goes to column 1, row 1,
// at 462 across and 137 down.
StoreList LoadStoreList(std::string_view box, std::string_view buttonPrefix) {
  StoreList list{Ui(box), Ui(box, "Plane")};
  for (int i = 0; i < kListButtonCount; ++i) {
    const int row = i / kColumns;
    list.buttons[i] = FindListButton(Ui(buttonPrefix, i + 1));
    PlaceAt(list.buttons[i].button, list.plane, i % kColumns * kColumnPitch, row * kRowPitch);
  }
  return list;
}

// The plane is never lower than the view. Five entries take three rows, 411 high, and seven take
// four, 548 high.
void UpdateStoreBoxPlane(const StoreList& list, std::size_t entries) {
  const int rows = RowsOf(static_cast<int>(entries), kColumns);
  list.plane->SetSize(kPlaneWidth, std::max(rows, kRowsInView) * kRowPitch);
}

void ClearStoreList(const StoreList& list, std::size_t entries, Padding padding) {
  // Padding fills the view, six buttons. With two entries buttons 1 to 6 show, but 3 to 6 hold
  // position 0.
  const std::size_t fewest = padding == Padding::EmptyButtons ? kRowsInView * kColumns : 0;
  for (std::size_t i = 0; i < list.buttons.size(); ++i) {
    const ListButton& b = list.buttons[i];
    b.button->SetShown(i < std::max(entries, fewest));
    // Writing the 0 matters, since a reused button would otherwise keep the position of an earlier
    // entry.
    b.button->SetClientUserData(kPositionSlot, i < entries ? static_cast<int>(i) + 1 : 0);
    for (Frame* part :
         {b.name, b.desc, b.iconBkg, b.icon, b.vornIcon, b.count, b.currency, b.cost, b.tag, b.tagName})
      part->Hide();
  }
}

void PaintListTexts(const ListButton& button, std::string_view name, Color nameColor, std::string_view desc) {
  for (Frame* part : {button.iconBkg, button.name, button.desc}) part->Show();
  button.name->SetText(name, nameColor);
  button.desc->SetText(desc, kWhite);
}

// An item without a definition still takes its button, with a blank name and no icon, so later
// positions don't shift.
void PaintListItem(const ListButton& button, ItemId item, int count, std::string_view desc) {
  const ItemDef* def = DefMgr->getItemDef(item);
  PaintListTexts(button, def ? def->Name : "", kYellow, desc);
  if (def) SetItemIcon(button.icon, item);
  button.icon->SetShown(def != nullptr);
  button.count->SetText(count);
  button.count->Show();
}

void PaintListCost(const ListButton& button, std::string_view cost, OfferTag tag) {
  button.cost->SetText(cost);
  button.cost->Show();
  button.tagName->SetText(TagName(tag));
  // This relies on None being the lowest of the tags.
  for (Frame* part : {button.tag, button.tagName}) part->SetShown(tag > OfferTag::None);
}

// A limit id of 0 or less means no limit. Otherwise, with 3 allowed, an account that has bought 2
// may buy again and one that has bought 3 may not.
bool IsUnderLimit(int limitId, int allowed) {
  return limitId <= 0 || AccountManager->getAccountData()->getAlreadyBuyNum(limitId) < allowed;
}

void RegisterListPage(Registry& registry) {
  VORN_BIND(registry, StoreItem_OnClick);
  VORN_BIND(registry, VornCoinItem_OnClick);
}

}  // namespace vorn::mobile
