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

// A failed result may have dropped the pending coins under the retry box.
void RetryReport() {
  if (pendingCharge.payVornCoinNum > 0) NotifyServerCharge();
}

}  // namespace

// A payment that never started can't be paid, and a stray result must not report its coins: the server
// would refuse that report for ever. One that is already running keeps them for its own result.
void SdkPay(std::string_view name, int price, int pack, PayType type) {
  const int answer = SdkManager->pay(name, price, pack, type);
  if (answer == kPayAlreadyRunning) return ShowGameTips(kAlreadyPaying);
  if (answer == kPayStarted) return;
  pendingCharge.payVornCoinNum = 0;
  ShowGameTips("网络错误, 不能充值");
}

void ChargeVornCoins(std::string_view name, int price, int pack) {
  if (!ClientMgr->hasTPPay() || ClientMgr->getApiId() == kSmsOnlyChannel)
    return SdkPay(name, price, pack, PayType::Sms);
  if (price > kSmsPriceLimit) return SdkPay(name, price, pack, PayType::External);
  SetPayInfo(name, price, pack);
  Show("ChoosePayTypeFrame");
}

void OnPayResult(PayResult result, std::string_view productId, std::string_view tradeId) {
  pendingCharge.payProductId = productId;
  pendingCharge.payTradeId = tradeId;
  if (result == PayResult::Failed) {
    pendingCharge.payVornCoinNum = 0;
  } else if (result == PayResult::Paid && pendingCharge.payVornCoinNum > 0) {
    NotifyServerCharge();
  }
}

void NotifyServerCharge() {
  const int answer = AccountManager->getAccountData()->notifyServerCharge(
      pendingCharge.payVornCoinNum, pendingCharge.payProductId, pendingCharge.payTradeId,
      ClientMgr->getApiId());
  if (answer != kServerOk) {
    MessageBox(BoxType::Retry, kChargeNotReported, confirm::kChargeNotReported);
    return;
  }
  ShowGameTips("充值成功");
  hooks.RelistVornCoins();  // purchase limits may have changed
  pendingCharge = {};
  CloseQuestion(confirm::kChargeNotReported);
}

void RegisterCharge(Registry& /*registry*/) {
  OnConfirm(confirm::kChargeNotReported, {.centre = RetryReport});
}

}  // namespace vorn::mobile
