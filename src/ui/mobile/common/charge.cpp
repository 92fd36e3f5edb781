#include "ui/mobile/common/charge.h"

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/pay.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kChargeNotReported{3138};

constexpr int kSmsOnlyChannel = 3;

struct State {
  bool awaitingResult = false;  // the purchase's payment has started, and hasn't ended
  bool reportOwed = false;      // its paid result waits for the server to be reached
} state;

// The result that ends the purchase's own payment. Any other belongs to another trade: one that comes while
// a payment still runs, before the purchase has started one, or after its paid result.
bool IsOwnResult() {
  return state.awaitingResult && !state.reportOwed && !AccountManager->getAccountData()->isPaying();
}

bool NothingToCredit(int answer) { return answer == kChargeNotPaid || answer == kChargeCreditedBefore; }

bool ReportOwed() { return state.reportOwed; }

void AskToReportAgain() { MessageBox(BoxType::Retry, kChargeNotReported, confirm::kChargeNotReported); }

void RetryReport() {
  if (ReportOwed()) NotifyServerCharge();
}

}  // namespace

// A payment that never started can't be paid. One that is already running keeps the coins for its own result.
void SdkPay(std::string_view name, int price, int pack, PayType type) {
  const int answer = SdkManager->pay(name, price, pack, type);
  if (answer == kPayStarted || answer == kPayAlreadyRunning) state.awaitingResult = true;
  if (answer == kPayAlreadyRunning) return ShowGameTips(kAlreadyPaying);
  if (answer == kPayStarted) return;
  pendingCharge.payVornCoinNum = 0;
  ShowGameTips("网络错误, 不能充值");
}

// Both callers have made sure that no payment runs, so no earlier one can still end.
void ChargeVornCoins(std::string_view name, int price, int pack) {
  state.awaitingResult = false;
  if (!ClientMgr->hasTPPay() || ClientMgr->getApiId() == kSmsOnlyChannel)
    return SdkPay(name, price, pack, PayType::Sms);
  if (price > kSmsPriceLimit) return SdkPay(name, price, pack, PayType::External);
  SetPayInfo(name, price, pack);
  Show("ChoosePayTypeFrame");
}

void OnPayResult(PayResult result, std::string_view productId, std::string_view tradeId) {
  if (!IsOwnResult()) return;
  state.awaitingResult = false;
  pendingCharge.payProductId = productId;
  pendingCharge.payTradeId = tradeId;
  if (result == PayResult::Failed) {
    pendingCharge.payVornCoinNum = 0;
  } else if (result == PayResult::Paid && pendingCharge.payVornCoinNum > 0) {
    NotifyServerCharge();
  }
}

// A report that failed is offered again, unless the server has nothing to credit: then a retry can't help,
// and the purchase waits for a result that is its own.
void NotifyServerCharge() {
  const int answer = AccountManager->getAccountData()->notifyServerCharge(
      pendingCharge.payVornCoinNum, pendingCharge.payProductId, pendingCharge.payTradeId,
      ClientMgr->getApiId());
  state.reportOwed = answer != kServerOk && !NothingToCredit(answer);
  if (state.reportOwed) return AskToReportAgain();
  if (answer != kServerOk) return;
  ShowGameTips("充值成功");
  hooks.RelistVornCoins();  // purchase limits may have changed
  pendingCharge = {};
}

void RegisterCharge(Registry& /*registry*/) {
  state = {};
  OnConfirm(confirm::kChargeNotReported, {.centre = RetryReport});
  KeepAsking(confirm::kChargeNotReported, ReportOwed, AskToReportAgain);
}

}  // namespace vorn::mobile
