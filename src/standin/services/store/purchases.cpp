/*
 * Sells props, role levels and skins against the account's wallet and keeps the results in
 * bought_, which is loaded and saved with the account. A sale refuses when offline, looks up the
 * definition, checks the limit, level or sale window, takes the payment through WalletService and
 * then records the purchase. Payment is the last step that can fail, so a declined sale leaves
 * both the wallet and bought_ as they were. Skins bought for a number of days are removed by
 * tick() once their time is up.
 */
#include "standin/services/store/purchases.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "host/platform.h"
#include "standin/machine.h"
#include "standin/services/account/accounts.h"
#include "standin/services/account/roles.h"
#include "standin/services/client/network.h"
#include "standin/services/store/store_defs.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr EpochSeconds kNeverExpires = -1;

// Loading and saving share this list, so a field added here is read and written under the same
// name.
constexpr auto kBoughtFields = [](auto& bought, auto visit) {
  visit("purchaseCounters", bought.counters, kCounts);
  visit("talents", bought.talents);
  visit("skinTimes", bought.skinTimes);
};

// A price in items takes what the stash has and charges coins for the rest: at a price of 10, with
// 4 in the stash and a Ratio of 5, it costs 6 * 5 = 30 coins and 4 items. Coins go first because
// only they can fall short; the items are already capped by the stash.
bool PayForRole(WalletService& wallet, const RoleDef& step) {
  if (step.ULConsumeType == RolePrice::Coins) return wallet.spendCoins(step.ULConsumeValue);
  const int items = std::min(wallet.stashed(step.ULConsumeID), step.ULConsumeValue);
  return wallet.spendCoins((step.ULConsumeValue - items) * step.Ratio) &&
         wallet.spendItems(step.ULConsumeID, items);
}

bool PayForSkin(WalletService& wallet, int moneyType, int price) {
  if (moneyType == kPaidInFriendPoints) return price == 0;  // nobody earns any here
  return moneyType == kPaidInCoins ? wallet.spendCoins(price) : wallet.spendItems(moneyType, price);
}

bool OnSale(const RoleSkinDef& skin, int option, EpochSeconds now) {
  // The bounds check has to come before UseDays is indexed. Zero days marks an option that isn't
  // for sale.
  if (option < 0 || option >= kSkinOptionCount || skin.UseDays[option] == 0) return false;
  return skin.LimitBeginTime <= 0 || (now >= skin.LimitBeginTime && now <= skin.LimitEndTime);
}

}  // namespace

void PurchaseService::tick(double /*seconds*/) {
  // Finds one skin a tick, so skins that expire together go in successive ticks. The test for > 0
  // spares kNeverExpires.
  const auto expired = std::ranges::find_if(
      bought_.skinTimes, [](const auto& skin) { return skin.second > 0 && skin.second <= Platform->now(); });
  if (expired == bought_.skinTimes.end()) return;
  auto& account = machine().get<AccountService>();
  if (account.getRoleSkinModel() == expired->first) account.wearSkin(0);
  bought_.skinTimes.erase(expired);
  machine().changed();
}

void PurchaseService::loadAccount(const Json& saved) {
  bought_ = {};
  ReadSavedFields(saved, bought_, kBoughtFields);
  // A role's talent is one of the role's levels.
  for (const Json& talent : SavedList(saved, "talents")) {
    const int role = WholeNumber<int>(talent.at(0), kRoleModels);
    const int level = talent.at(1);
    if (!machine().get<StoreDefs>().isRoleLevel(role, level)) {
      RefuseValue(talent.at(1), fmt::format("role {} has no level {}", role, level));
    }
  }
}

void PurchaseService::saveAccount(Json& saved) { WriteSavedFields(saved, bought_, kBoughtFields); }

int PurchaseService::counted(int limitId) const { return ValueIn(bought_.counters, limitId); }

void PurchaseService::count(int limitId, int purchases) {
  if (limitId > 0) bought_.counters[limitId] += purchases;
  machine().changed();
}

int PurchaseService::getAlreadyBuyNum(int limitId) {
  VORN_CALL(limitId);
  return counted(limitId);
}

void PurchaseService::addAlreadyBuyNum(int limitId, int purchases) {
  VORN_VOID_CALL(limitId, purchases);
  count(limitId, purchases);
}

int PurchaseService::notifyServerBuyItem(int productId) {
  VORN_CALL(productId);
  if (!IsOnline(machine())) return kServerUnreachable;
  const StorePropDef* prop = machine().get<StoreDefs>().product(productId);
  // A PurchaseLimitID of 0 means no limit. With a BuyNum of 3, the fourth purchase is declined
  // before anything is paid.
  if (!prop || (prop->PurchaseLimitID > 0 && counted(prop->PurchaseLimitID) >= prop->BuyNum))
    return kServerDeclines;
  auto& wallet = machine().get<WalletService>();
  if (!wallet.spendCoins(prop->Cost)) return kServerDeclines;
  wallet.grant(prop->ID, prop->Num);
  count(prop->PurchaseLimitID);
  return kServerOk;
}

int PurchaseService::talentLevel(int roleModel) const {
  if (const int* level = FindIn(bought_.talents, roleModel)) return *level;
  // A role without an entry is locked, unless the account is playing it now.
  return roleModel == AccountManager->getRoleModel() ? 0 : kRoleLocked;
}

int PurchaseService::getGenuisLv(int roleModel) {
  VORN_CALL(roleModel);
  return talentLevel(roleModel);
}

int PurchaseService::notifyServerUnlockRole(int roleModel, int level) {
  VORN_CALL(roleModel, level);
  if (!IsOnline(machine())) return kServerUnreachable;
  const RoleDef* step = DefMgr->getRoleDef(roleModel, level);
  // Levels are sold one at a time: from level 2, only level 3 is accepted.
  if (!step || level != talentLevel(roleModel) + 1) return kServerDeclines;
  if (!PayForRole(machine().get<WalletService>(), *step)) return kServerDeclines;
  bought_.talents[roleModel] = level;
  machine().changed();
  return kServerOk;
}

EpochSeconds PurchaseService::skinTime(int skin) const { return ValueIn(bought_.skinTimes, skin); }

EpochSeconds PurchaseService::getSkinTime(int skin) {
  VORN_CALL(skin);
  return skinTime(skin);
}

int PurchaseService::notifyServerBuySkin(int skin, int option) {
  VORN_CALL(skin, option);
  if (!IsOnline(machine())) return kServerUnreachable;
  const RoleSkinDef* def = DefMgr->getRoleSkinDef(skin);
  const EpochSeconds now = Platform->now();
  if (!def || !OnSale(*def, option, now) || skinTime(skin) == kNeverExpires) return kServerDeclines;
  if (!PayForSkin(machine().get<WalletService>(), def->MoneyType[option], def->Price[option]))
    return kServerDeclines;
  const int days = def->UseDays[option];
  // Time that is left gets extended: with the skin held until 1,000,000 and now at 900,000, 7 more
  // days run until 1,604,800. A skin that is new or has run out starts from now.
  const EpochSeconds start = std::max(skinTime(skin), now);
  bought_.skinTimes[skin] = days < 0 ? kNeverExpires : start + days * kSecondsPerDay;
  machine().changed();
  return kServerOk;
}

}  // namespace vorn::standin
