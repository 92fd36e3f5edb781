// The shortfall box, and the road from money to coins to stars.
#include "ui/mobile/common/shortfall_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/charge.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/pay.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr Picture kCoinsTitleIcon{"ui/mobile/ui4.png", {13, 468, 40, 40}};
constexpr Picture kStarsTitleIcon{"ui/mobile/ui.png", {681, 69, 28, 26}};

// The box's user data that holds the price of a recharge, in yuan.
constexpr int kPriceSlot = 0;

// How the right button looks for one type. `showsCost` chooses between the priced label with its
// coin and the plain label.
struct BuyLook {
  ShortfallType type;
  std::string_view caption;
  bool showsCost;
};

// A type needs a row here, or `StoreMsgBox` returns without opening anything.
constexpr BuyLook kBuyLooks[] = {
    {ShortfallType::GoToCoinPage, "前往购买", false},
    {ShortfallType::UnlockRole, "解锁", true},
    {ShortfallType::ActivateTalent, "激活", true},
    {ShortfallType::UpgradeTalent, "升级", true},
    {ShortfallType::Stars, "确定", true},
    {ShortfallType::Recharge, "确定", false},
};

// While one of these shows, a shortage of coins is asked about in the box; otherwise the player
// goes straight to the coin page.
constexpr std::string_view kFramesThatKeepTheBox[] = {"DeathFrame",   "StarConvertFrame", "NpcTradeFrame",
                                                      "EnchantFrame", "NickModifyFrame",  "StoreFrameSkin"};

struct State {
  // What the right button does, by the tag that the box carries in its client string.
  NameMap<void (*)()> buyActions;
} state;

Frame* Box() { return Ui("StoreMsgboxFrame"); }

// Rounds up, so the coins always cover the stars: at a ratio of 10, 21 stars take (21 + 9) / 10 =
// 3 coins. `stars` should be above 0.
constexpr int CoinsForStars(int stars) { return (stars + VornCoin_Star_Ratio - 1) / VornCoin_Star_Ratio; }

bool NoHideLockVornCoinHideFrame() { return std::ranges::any_of(kFramesThatKeepTheBox, IsDeclaredAndShown); }

// The two special title ids stand for balances; any other id is taken as an item and counted in
// the account's stash.
int Held(int titleId) {
  if (titleId == kCoinsTitleId) return CoinsHeld();
  if (titleId == kStarsTitleId) return StarsHeld();
  return StashCount(titleId);
}

void PaintTitle(std::string_view title, int titleId, int need) {
  Ui("StoreMsgboxFrameTitle")->SetText(title);
  // Shows what is held, in red, over what is needed: 20 coins held of 50 reads 20/50.
  Ui("StoreMsgboxFrameTitleIconText")->SetText(fmt::format("#cff0000{}#n/{}", Held(titleId), need));
  Frame* icon = Ui("StoreMsgboxFrameTitleIcon");
  if (titleId == kCoinsTitleId || titleId == kStarsTitleId) {
    SetPicture(icon, titleId == kCoinsTitleId ? kCoinsTitleIcon : kStarsTitleIcon);
    icon->SetColor(kWhite);
  } else {
    SetItemIcon(icon, titleId);
  }
}

void PaintButtons(const BuyLook& look, int cost) {
  Ui("StoreMsgboxFrameLeftBtnName")->SetText("取消");
  Frame* plain = Ui("StoreMsgboxFrameRightBtnName1");
  Frame* priced = Ui("StoreMsgboxFrameRightBtnName2");
  Frame* coin = Ui("StoreMsgboxFrameRightBtnIcon");
  plain->SetShown(!look.showsCost);
  priced->SetShown(look.showsCost);
  coin->SetShown(look.showsCost);
  if (look.showsCost) {
    priced->SetText(fmt::format("×{}  {}", cost, look.caption));
    SetPicture(coin, kCoinIcon);
  } else {
    plain->SetText(look.caption);
  }
}

void Recharge() {
  const int price = Box()->GetClientUserData(kPriceSlot);
  // The price is good for one press, so it is cleared before any of the early returns below.
  Box()->SetClientUserData(kPriceSlot, 0);
  if (AccountManager->getAccountData()->isPaying()) return ShowGameTips(kAlreadyPaying);
  // The box keeps only the price, so the pack is found again by its cost.
  const int pack = GetPayCostId(price);
  const VornCoinDef* def = DefMgr->getVornCoinDef(pack);
  if (!def) return;
  pendingCharge.payVornCoinNum = def->Num;
  ChargeVornCoins(def->Name, price, pack);
}

void StoreMsgboxFrameLeftBtn_OnClick() { Box()->Hide(); }

void StoreMsgboxFrameRightBtn_OnClick() {
  // The box closes before the action runs, because the action may open it again: spending coins
  // can lead to `OfferRecharge`. Hiding afterwards would close that new question. A tag without an
  // action just closes the box.
  Box()->Hide();
  if (const auto* buy = FindIn(state.buyActions, Box()->GetClientString())) (*buy)();
}

}  // namespace

int CoinsHeld() { return AccountManager->getAccountData()->getVornCoin(); }

int StashCount(ItemId item) { return AccountManager->getAccountData()->getAccountItemNum(item); }

// A second registration of a tag replaces the first.
void OnShortfall(std::string_view tag, void (*buy)()) { state.buyActions[std::string(tag)] = buy; }

// `cost` appears on the right button, and only for types that show it, while `need` is the total
// set against what is held in the title.
void StoreMsgBox(ShortfallType type, std::string_view note, std::string_view title, int titleId, int cost,
                 int need, std::string_view tag) {
  const BuyLook* look = FindRow(kBuyLooks, &BuyLook::type, type);
  if (!look) return;
  Box()->SetClientString(tag);
  PaintTitle(title, titleId, need);
  ReplaceText(Ui("StoreMsgboxFrameText"), note, kWhite);
  PaintButtons(*look, cost);
  Box()->Show();
  // Only a box about coins can be sent on to the coin page; a shortage of stars or items always
  // stays in the box.
  if (titleId == kCoinsTitleId && !NoHideLockVornCoinHideFrame()) {
    Box()->Hide();
    hooks.StoreFrameVornCoinBtn_OnClick();
  }
}

// Expects `stars` to exceed what is held. `named` changes only the number in the note; the title
// shows the full need, and the coins cover just the missing part.
void OfferStarTopUp(int stars, std::string_view tag, StarsNamed named) {
  const int missing = stars - StarsHeld();
  const int coins = CoinsForStars(missing);
  const std::string note = fmt::format("您还需要#cb9ff00星星×{}#n，是否使用#cfde642翡洛币×{}#n来补足？",
                                       named == StarsNamed::Missing ? missing : stars, coins);
  StoreMsgBox(ShortfallType::Stars, note, "星星不足：", kStarsTitleId, coins, stars, tag);
}

void OfferRecharge(int coins) {
  // With 20 coins held and 50 wanted, the pack is chosen for the missing 30.
  const int missing = coins - CoinsHeld();
  const PayOffer offer = GetPayRealCost(missing);
  const std::string note = fmt::format("你的翡洛币不足，是否花费#cb9ff00{}元#n购买#cfde642{}个翡洛币？#n",
                                       offer.price, offer.coins);
  StoreMsgBox(ShortfallType::Recharge, note, "翡洛币不足", kCoinsTitleId, missing, coins,
              shortfall::kRecharge);
  // `Recharge` reads this when the player agrees. `StoreMsgBox` does not set it, so each offer has
  // to store its own price.
  Box()->SetClientUserData(kPriceSlot, offer.price);
}

// True only once the server has accepted the charge, so callers hand over the goods after that. On
// false the player has already been offered a recharge or told of the refusal. Holding exactly
// `coins` is enough.
bool SpendCoins(int coins) {
  if (coins > CoinsHeld()) {
    OfferRecharge(coins);
    return false;
  }
  if (AccountManager->getAccountData()->notifyServerConsumeVornCoin(coins) != kServerOk) {
    ShowGameTips(kServerRefused);
    return false;
  }
  return true;
}

// Buys only the missing stars, and answers true at once when enough are held. False means that
// there is no player or that `SpendCoins` failed, and then no stars are added.
bool TopUpStars(int stars) {
  Player* player = ClientCurGame->getMainPlayer();
  if (!player) return false;
  const int missing = stars - StarsHeld();
  if (missing <= 0) return true;
  const int coins = CoinsForStars(missing);
  if (!SpendCoins(coins)) return false;
  // The coins are paid for by now, and their full worth is converted: at a ratio of 10, 21 missing
  // stars bring 30, and 9 are left over.
  player->starConvert(coins * VornCoin_Star_Ratio);
  return true;
}

void RegisterShortfallBox(Registry& registry) {
  // This clears every buy action, so screens must call `OnShortfall` after this function has run,
  // as the two calls below do.
  state = {};
  VORN_BIND(registry, StoreMsgboxFrameLeftBtn_OnClick);
  VORN_BIND(registry, StoreMsgboxFrameRightBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreMsgboxFrame_OnHide);
  OnShortfall(shortfall::kCoins, [] { hooks.StoreFrameVornCoinBtn_OnClick(); });
  OnShortfall(shortfall::kRecharge, Recharge);
}

}  // namespace vorn::mobile
