/*
 * Lists the props that the account may still buy, sells them for coins or stars through a separate
 * buy frame, and can show the stash in the same list. LoadPropList gathers the definitions into
 * the shared state, UpdateStoreProp paints them, and OpenProp hands a tapped one to
 * UpdateBuyItemFrame, which remembers it for the buy button. A purchase ends in FollowLimit, which
 * rebuilds the list when the prop has a limit. StoreFrameProp_OnLoad has to run before any
 * painting, since it supplies the list's frames.
 */
#include "ui/mobile/store/prop_page.h"

#include <string>
#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/list_page.h"
#include "ui/mobile/store/prices.h"
#include "ui/mobile/store/stash_page.h"
#include "ui/mobile/store/store_frame.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kPropPageHint{128};
constexpr StringId kPropBought{131};

constexpr Picture kStarIcon{"ui/mobile/ui.png", {684, 72, 28, 26}};
constexpr Color kChosenLabelColor{185, 255, 0};
constexpr Color kOtherLabelColor{96, 96, 96};
constexpr double kCurrencyGap = 3;

struct State {
  StoreList list;
  std::vector<const StorePropDef*> t_PropList;
  Uin listedFor = 0;                     // purchase limits are the account's
  const StorePropDef* chosen = nullptr;  // not a position: a purchase can change the list
} state;

bool IsOnSale(const StorePropDef& prop) { return IsUnderLimit(prop.PurchaseLimitID, prop.BuyNum); }

const Picture& CurrencyIcon(const StorePropDef& prop) {
  return prop.CurrencyType == kStarCurrency ? kStarIcon : kCoinIcon;
}

// The list.

void LoadPropList() {
  // Recorded along with the list, so that StoreFrameProp_OnShow can recognise a list that was made
  // for another account.
  state.listedFor = AccountManager->getUin();
  state.t_PropList.clear();
  for (int i = 0, count = DefMgr->getStorePropNum(); i < count; ++i) {
    const StorePropDef* prop = DefMgr->getStorePropByIndex(i);
    // Null definitions and props at their limit are left out, so a position in the list is not an
    // index into DefMgr.
    if (prop && IsOnSale(*prop)) state.t_PropList.push_back(prop);
  }
}

void PaintProp(const ListButton& button, const StorePropDef& prop) {
  PaintListItem(button, prop.ID, prop.Num, prop.Desc);
  PaintListCost(button, std::to_string(prop.Cost), prop.Tag);
  SetPicture(button.currency, CurrencyIcon(prop));
  // The icon hangs from the cost's right edge and moves left by the width of the text plus the
  // gap: a text 40 wide gives -43. The cost must be written first, because its width is measured
  // here.
  button.currency->SetPoint(Anchor::Right, button.cost, Anchor::Right,
                            -(TextWidth(button.cost) + kCurrencyGap), 0);
  button.currency->Show();
}

void UpdateStoreProp() {
  const auto& props = state.t_PropList;
  UpdateStoreBoxPlane(state.list, props.size());
  PaintStoreList(state.list, props, Padding::EmptyButtons, PaintProp);
}

// The click handlers and OpenProp read these pictures back to learn which label is chosen; the
// state holds no copy of it.
void ChooseLabel(std::string_view chosen) {
  for (const std::string_view label : {"StoreFramePropBuyLab", "StoreFramePropStashLab"}) {
    Ui(label, "Check")->SetShown(label == chosen);
    Ui(label, "Normal")->SetShown(label != chosen);
    Ui(label, "Name")->SetTextColor(label == chosen ? kChosenLabelColor : kOtherLabelColor);
  }
}

void ShowOffers() {
  ChooseLabel("StoreFramePropBuyLab");
  UpdateStoreProp();
  Ui("StoreFramePropDescTips")->SetText(Str(kPropPageHint));
}

void StoreFrameProp_OnLoad() { state.list = LoadStoreList("PropBox", "PropItem"); }

void StoreFrameProp_OnShow() {
  // A filled list is reused while the account stays the same. An empty one, or one of another
  // account, is loaded afresh.
  if (state.t_PropList.empty() || state.listedFor != AccountManager->getUin()) LoadPropList();
  state.list.box->resetOffsetPos();
  ShowOffers();
}

void StoreFrameProp_OnHide() { Hide("BuyItemFrame"); }

void StoreFramePropBuyLab_OnClick() {
  // The normal picture is shown only while the other label is chosen, so a tap on the chosen label
  // does nothing.
  if (!IsShown("StoreFramePropBuyLabNormal")) return;
  LoadPropList();
  ShowOffers();
}

void StoreFramePropStashLab_OnClick() {
  if (!IsShown("StoreFramePropStashLabNormal")) return;
  ChooseLabel("StoreFramePropStashLab");
  // The stash is painted into the same buttons as the offers while t_PropList keeps its props,
  // which is why OpenProp asks for the label before it looks up a position.
  PaintStash(state.list);
  Ui("StoreFramePropDescTips")->SetText(ClientCurGame->isInGame() ? Str(kStashHintInWorld) : "");
}

// The buy frame.

void UpdateBuyItemFrame(const StorePropDef& prop) {
  // This stays valid when t_PropList is rebuilt, because the list holds pointers to the
  // definitions and not the definitions themselves.
  state.chosen = &prop;
  const ItemDef* item = DefMgr->getItemDef(prop.ID);
  SetItemIcon(Ui("BuyItemFrameIcon"), prop.ID);
  Ui("BuyItemFrameNum")->SetText(prop.Num);
  Ui("BuyItemFrameName")->SetText(item ? item->Name : "");
  Ui("BuyItemFrameDesc")->SetText(item ? item->Desc : "", kWhite);
  SetPicture(Ui("BuyItemFrameCurrencyIcon"), CurrencyIcon(prop));
  Ui("BuyItemFrameCost")->SetText(prop.Cost);
}

// Takes what has reached its limit off the list, and out of the buy frame.
void FollowLimit(const StorePropDef& prop) {
  // Without a limit a purchase cannot take the prop off the list, so nothing needs rebuilding.
  if (prop.PurchaseLimitID <= 0) return;
  LoadPropList();
  UpdateStoreProp();
  if (!IsOnSale(prop)) Hide("BuyItemFrame");
}

void BuyForCoins(const StorePropDef& prop) {
  // The balance comes first, so a player who is short of coins is led away without a request to
  // the server. The statistics, the toast and the list follow only once the server has accepted.
  if (CoinsHeld() < prop.Cost) return LeadToCoinPage(prop.Cost);
  if (AccountManager->getAccountData()->notifyServerBuyItem(prop.ProductID) != kServerOk)
    return ShowGameTips(kPurchaseFailed);
  const ItemDef* item = DefMgr->getItemDef(prop.ID);
  NoteCoinsSpent("购买" + (item ? item->Name : ""), prop.Cost);
  ShowGameTips(kPropBought);
  FollowLimit(prop);
}

// Stars belong to the world being played.
bool TakeStars(int stars) {
  // The order matters: spendStars is not reached when the price exceeds what is held.
  return stars <= StarsHeld() && (!MainPlayerAttrib || MainPlayerAttrib->spendStars(stars));
}

void BuyForStars(const StorePropDef& prop) {
  if (!TakeStars(prop.Cost)) return ShowGameTips(kNotEnoughStars);
  AccountData* account = AccountManager->getAccountData();
  account->addAccountItem(prop.ID, prop.Num);
  ShowGameTips("购买成功");
  // The count has to rise before FollowLimit, which judges by it whether the prop stays on the
  // list.
  if (prop.PurchaseLimitID > 0) account->addAlreadyBuyNum(prop.PurchaseLimitID, 1);
  FollowLimit(prop);
}

void BuyItemFrame_OnHide() { state.chosen = nullptr; }

void BuyItemFrameBuyBtn_OnClick() {
  if (!state.chosen) return;
  // Bound to the definition and not to state.chosen, which BuyItemFrame_OnHide clears when
  // FollowLimit hides the frame.
  const StorePropDef& prop = *state.chosen;
  // The list is kept between shows, so it can be behind the account's counters.
  if (!IsOnSale(prop)) return FollowLimit(prop);
  if (prop.CurrencyType == kCoinCurrency) BuyForCoins(prop);
  if (prop.CurrencyType == kStarCurrency) BuyForStars(prop);
}

void BuyItemFrameCancelBtn_OnClick() { Hide("BuyItemFrame"); }

}  // namespace

void OpenProp(int position) {
  // Under the stash label the list is only a look at the stash, which is used on its own page.
  if (position > 0 && IsShown("StoreFramePropStashLabCheck")) return StoreFrameStashBtn_OnClick();
  const StorePropDef* prop = AtPosition(state.t_PropList, position);
  if (!prop) return;
  UpdateBuyItemFrame(*prop);
  Show("BuyItemFrame");
}

void RegisterPropPage(Registry& registry) {
  // Drops the pointers kept so far; StoreFrameProp_OnLoad sets the list's frames again.
  state = {};
  VORN_BIND(registry, StoreFrameProp_OnLoad);
  VORN_BIND(registry, StoreFrameProp_OnShow);
  VORN_BIND(registry, StoreFrameProp_OnHide);
  VORN_BIND(registry, StoreFramePropBuyLab_OnClick);
  VORN_BIND(registry, StoreFramePropStashLab_OnClick);
  VORN_BIND_NOTHING(registry, BuyItemFrame_OnShow);
  VORN_BIND(registry, BuyItemFrame_OnHide);
  VORN_BIND(registry, BuyItemFrameBuyBtn_OnClick);
  VORN_BIND(registry, BuyItemFrameCancelBtn_OnClick);
}

}  // namespace vorn::mobile
