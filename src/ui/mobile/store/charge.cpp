#include "ui/mobile/store/charge.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/pay.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/coin_page.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kChargeNotReported{3138};

constexpr int kSmsOnlyChannel = 3;
constexpr std::string_view kNoId = "0";

enum class Stage { Idle, Running, Paid };

struct Charge {
  Stage stage = Stage::Idle;
  int payVornCoinNum = 0;
  std::string payProductId{kNoId};
  std::string payTradeId{kNoId};
};

struct State {
  std::map<Uin, Charge> charges;         // by who pays; at most one of them is running
  std::set<std::string> answeredTrades;  // a second result for one of these is an echo
} state;

Charge& OwnCharge() { return state.charges[AccountManager->getUin()]; }

// The payment service belongs to the device, so this may be the charge of an account that has left.
Charge* RunningCharge() {
  const auto running =
      std::ranges::find(state.charges, Stage::Running, [](const auto& entry) { return entry.second.stage; });
  return running == state.charges.end() ? nullptr : &running->second;
}

void OfferRetry() { MessageBox(BoxType::Retry, kChargeNotReported, confirm::kChargeNotReported); }

// False, after saying why, while a charge is under way. Another question may have displaced the retry box.
bool CanStartCharge() {
  const bool running = RunningCharge() != nullptr, paid = OwnCharge().stage == Stage::Paid;
  if (running) ShowGameTips(kAlreadyPaying);
  if (paid) OfferRetry();
  return !running && !paid;
}

void SdkPay(std::string_view name, int price, int pack, PayType type) {
  const VornCoinDef* def = DefMgr->getVornCoinDef(pack);
  if (!def || !CanStartCharge()) return;
  const int answer = SdkManager->pay(name, price, pack, type);
  if (answer != kPayStarted)
    return ShowGameTips(answer == kPayAlreadyRunning ? kAlreadyPaying : "网络错误, 不能充值");
  OwnCharge() = {.stage = Stage::Running, .payVornCoinNum = def->Num};
}

// Results without a trade id can't be told apart, so each of them counts.
bool IsFirstAnswer(std::string_view tradeId) {
  return tradeId.empty() || tradeId == kNoId || state.answeredTrades.emplace(tradeId).second;
}

}  // namespace

void ChargeVornCoins(std::string_view name, int price, int pack) {
  if (!CanStartCharge()) return;
  if (!ClientMgr->hasTPPay() || ClientMgr->getApiId() == kSmsOnlyChannel)
    return SdkPay(name, price, pack, PayType::Sms);
  if (price > kSmsPriceLimit) return SdkPay(name, price, pack, PayType::External);
  SetPayInfo(name, price, pack);
  Show("ChoosePayTypeFrame");
}

void OnPayResult(PayResult result, std::string_view productId, std::string_view tradeId) {
  if (result != PayResult::Failed && result != PayResult::Paid) return;
  Charge* charge = RunningCharge();
  if (!IsFirstAnswer(tradeId) || !charge) return;
  if (result == PayResult::Failed) {
    *charge = {};
    return;
  }
  charge->stage = Stage::Paid;
  charge->payProductId = productId;
  charge->payTradeId = tradeId;
  NotifyServerCharge();
}

void NotifyServerCharge() {
  Charge& charge = OwnCharge();
  if (charge.stage != Stage::Paid) return;
  const int answer = AccountManager->getAccountData()->notifyServerCharge(
      charge.payVornCoinNum, charge.payProductId, charge.payTradeId, ClientMgr->getApiId());
  if (answer != kServerOk) return OfferRetry();
  charge = {};
  ShowGameTips("充值成功");
  LoadVornCoinList();
  UpdateStoreVornCoin();
}

void RegisterCharge(Registry& /*registry*/) {
  state = {};
  hooks.ChargeVornCoins.fill(ChargeVornCoins);
  hooks.SdkPay.fill(SdkPay);
  OnConfirm(confirm::kChargeNotReported, {.centre = NotifyServerCharge});
}

}  // namespace vorn::mobile
