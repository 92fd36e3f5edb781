/*
 * Lists the coin packs that the account may buy and starts the purchase of the one tapped.
 * LoadVornCoinList chooses the packs and sizes the plane, and UpdateStoreVornCoin then paints them
 * on the buttons that StoreFrameVornCoin_OnLoad found. BuyVornCoin turns a button's position back
 * into a pack, so loading must be followed by painting, or a button would stand for another pack
 * than it shows.
 */
#include "ui/mobile/store/coin_page.h"

#include <fmt/core.h>

#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/charge.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/pay.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/list_page.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kCoinPageHint{3134};

constexpr Color kPackNameColor{169, 232, 0};

struct State {
  StoreList list;
  // Position 1 is the first entry, not pack id 1: if pack 2 of three is hidden, position 2 is pack
  // 3.
  std::vector<const VornCoinDef*> t_VornCoinList;
  Uin listedFor = 0;  // purchase limits are the account's
} state;

// Without external payment ChargeVornCoins can only use SMS, so packs above the SMS price limit
// are left out. One that costs exactly the limit stays.
bool CanLoadVornCoin(const VornCoinDef& pack, bool externalPayment) {
  return !pack.IsHide && IsUnderLimit(pack.PurchaseLimitID, pack.BuyNum) &&
         (externalPayment || pack.Cost <= kSmsPriceLimit);
}

void PaintPack(const ListButton& button, const VornCoinDef& pack) {
  PaintListTexts(button, pack.Name, kPackNameColor, pack.Desc);
  PaintListCost(button, fmt::format("{}元", pack.Cost), pack.Tag);
  SetItemIcon(button.vornIcon, pack.IconId);
  button.vornIcon->Show();
}

void StoreFrameVornCoin_OnLoad() { state.list = LoadStoreList("VornCoinBox", "VornCoinItem"); }

void StoreFrameVornCoin_OnShow() {
  // The same account keeps its list between visits, which is why BuyVornCoin checks the limit
  // again.
  if (state.t_VornCoinList.empty() || state.listedFor != AccountManager->getUin()) LoadVornCoinList();
  state.list.box->resetOffsetPos();
  UpdateStoreVornCoin();
  Ui("StoreFrameVornCoinDescTips")->SetText(Str(kCoinPageHint));
  const bool guest = !AccountManager->isBindAccount();
  Ui("StoreFrameVornCoinDescTips1")->SetShown(guest);
  Ui("StoreFrameVornCoinAccountBtn")->SetShown(guest);
}

void StoreFrameVornCoinAccountBtn_OnClick() { Show("ActivateAccountFrame"); }

}  // namespace

void LoadVornCoinList() {
  state.listedFor = AccountManager->getUin();
  state.t_VornCoinList.clear();
  const bool externalPayment = ClientMgr->hasTPPay();
  // Ids run from 1 up to and including the count, and an id without a definition is passed over.
  for (int id = 1, last = DefMgr->getVornCoinNum(); id <= last; ++id) {
    const VornCoinDef* pack = DefMgr->getVornCoinDef(id);
    if (pack && CanLoadVornCoin(*pack, externalPayment)) state.t_VornCoinList.push_back(pack);
  }
  UpdateStoreBoxPlane(state.list, state.t_VornCoinList.size());
}

void UpdateStoreVornCoin() { PaintStoreList(state.list, state.t_VornCoinList, Padding::None, PaintPack); }

void BuyVornCoin(int position) {
  if (AccountManager->getAccountData()->isPaying()) return ShowGameTips(kAlreadyPaying);
  const VornCoinDef* pack = AtPosition(state.t_VornCoinList, position);
  if (!pack) return;
  // The list can be behind the account's purchases, and money must not go for a pack that is sold out.
  if (!IsUnderLimit(pack->PurchaseLimitID, pack->BuyNum)) {
    // The sold-out pack leaves the page at once, and no charge begins.
    LoadVornCoinList();
    return UpdateStoreVornCoin();
  }
  pendingCharge.payVornCoinNum = pack->Num;
  ChargeVornCoins(pack->Name, pack->Cost, pack->ID);
}

void RegisterCoinPage(Registry& registry) {
  state = {};
  VORN_BIND(registry, StoreFrameVornCoin_OnLoad);
  VORN_BIND(registry, StoreFrameVornCoin_OnShow);
  VORN_BIND_NOTHING(registry, StoreFrameVornCoin_OnHide);
  VORN_BIND(registry, StoreFrameVornCoinAccountBtn_OnClick);
  // Both steps are needed, as loading alone leaves the old packs on the buttons.
  hooks.RelistVornCoins.fill([] {
    LoadVornCoinList();
    UpdateStoreVornCoin();
  });
}

}  // namespace vorn::mobile
