#include "standin/services/store/payments.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "host/def_mgr.h"
#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/store/purchases.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr int kChannelUnreachable = -1;

}  // namespace

void PaymentService::start() {
  // How the next payment ends (1 paid, 0 failed or cancelled), and after how many seconds.
  machine().registry().expose("Standin_NextPayment", [this](PayResult result, int seconds) {
    next_ = {result, seconds};
  });
}

void PaymentService::loadDevice(const Json& saved) {
  lastTrade_ = saved.value("lastTrade", 0);
  credited_ = saved.value("creditedTrades", std::set<std::string>{});
  paid_ = saved.value("paidTrades", std::map<std::string, int>{});
}

void PaymentService::saveDevice(Json& saved) {
  saved["lastTrade"] = lastTrade_;
  saved["creditedTrades"] = credited_;
  saved["paidTrades"] = paid_;
}

int PaymentService::pay(std::string_view name, int yuan, int pack, PayType type) {
  VORN_CALL(name, yuan, pack, type);
  if (running_) return kPayAlreadyRunning;
  if (!IsOnline(machine())) return kChannelUnreachable;
  running_ = true;
  const Outcome outcome = std::exchange(next_, {});
  EventBody body;
  body.paydata = {static_cast<int>(outcome.result), std::to_string(pack), fmt::format("T{}", ++lastTrade_)};
  machine().changed();
  machine().after(outcome.seconds, [this, body, paid = outcome.result == PayResult::Paid, pack] {
    running_ = false;
    if (paid) paid_.emplace(body.paydata.tradeId, pack);
    machine().changed();
    machine().post(GIE_PAY_RESULT, body);
  });
  return kPayStarted;
}

bool PaymentService::isPaying() {
  VORN_CALL();
  return running_;
}

// The server credits what the channel says was paid, whatever the report claims. A trade that is reported
// again is acknowledged, and not credited again.
int PaymentService::notifyServerCharge(int coins, std::string_view productId, std::string_view tradeId,
                                       int channel) {
  VORN_CALL(coins, productId, tradeId, channel);
  if (!IsOnline(machine())) return kServerUnreachable;
  const std::string trade{tradeId};
  if (credited_.contains(trade)) return kServerOk;
  const auto paid = paid_.find(trade);
  const VornCoinDef* pack = paid == paid_.end() ? nullptr : DefMgr->getVornCoinDef(paid->second);
  if (!pack) return kServerDeclines;
  paid_.erase(paid);
  credited_.insert(trade);
  machine().get<WalletService>().addCoins(pack->Num);
  machine().get<PurchaseService>().count(pack->PurchaseLimitID);
  return kServerOk;
}

}  // namespace vorn::standin
