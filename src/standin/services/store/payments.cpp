#include "standin/services/store/payments.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "host/def_mgr.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/store/purchases.h"
#include "standin/services/store/wallet.h"

namespace vorn::standin {
namespace {

constexpr int kChannelUnreachable = -1;

}  // namespace

// A trade is saved as its pack and payer; one kept before payers were, as its pack alone.
void from_json(const Json& saved, PaymentService::Trade& trade) {
  if (saved.is_number()) {
    trade = {.pack = saved.get<int>()};
  } else {
    trade = {.pack = saved.at("pack").get<int>(), .payer = saved.at("payer").get<Uin>()};
  }
}

void to_json(Json& saved, const PaymentService::Trade& trade) {
  saved = {{"pack", trade.pack}, {"payer", trade.payer}};
}

void PaymentService::start() {
  // How the next payment ends (1 paid, 0 failed or cancelled), and after how many seconds.
  machine().registry().expose("Standin_NextPayment",
                              [this](Member<PayResult::Failed, PayResult::Paid> result, int seconds) {
                                next_ = {result, seconds};
                              });
}

void PaymentService::loadDevice(const Json& saved) {
  lastTrade_ = SavedValue(saved, "lastTrade", 0, kCounters);
  paid_ = SavedValue(saved, "paidTrades", Trades{});
  owed_ = SavedValue(saved, "owedTrades", Trades{});
  credited_ = SavedValue(saved, "creditedTrades", std::set<std::string>{});
  // The program ended before these were reported.
  while (!paid_.empty()) credit(paid_.extract(paid_.begin()));
}

void PaymentService::saveDevice(Json& saved) {
  saved["lastTrade"] = lastTrade_;
  saved["paidTrades"] = paid_;
  saved["owedTrades"] = owed_;
  saved["creditedTrades"] = credited_;
}

// After every service has loaded the account.
void PaymentService::loadAccount(const Json& /*saved*/) {
  machine().defer([this] { payOwed(); });
}

void PaymentService::credit(Trades::node_type trade) {
  book(std::move(trade));
  payOwed();
  machine().changed();
}

void PaymentService::book(Trades::node_type trade) {
  credited_.insert(trade.key());
  owed_.insert(std::move(trade));
}

void PaymentService::payOwed() {
  const std::optional<Uin> account = machine().account();
  if (!account) return;
  for (auto trade = owed_.begin(); trade != owed_.end();) {
    const Trade owed = trade->second;
    if (owed.payer != 0 && owed.payer != *account) {
      ++trade;
      continue;
    }
    trade = owed_.erase(trade);
    if (const VornCoinDef* pack = DefMgr->getVornCoinDef(owed.pack)) {
      machine().get<WalletService>().addCoins(pack->Num);
      machine().get<PurchaseService>().count(pack->PurchaseLimitID);
    }
    machine().changed();
  }
}

bool PaymentService::keep() {
  machine().changed();
  return machine().save();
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
  const Trade trade{pack, machine().account().value_or(0)};
  machine().after(outcome.seconds, [this, body, paid = outcome.result == PayResult::Paid, trade] {
    running_ = false;
    if (paid) paid_.emplace(body.paydata.tradeId, trade);
    keep();
    machine().post(GIE_PAY_RESULT, body);
  });
  return kPayStarted;
}

bool PaymentService::isPaying() {
  VORN_CALL();
  return running_;
}

// The server credits what the channel says was paid, to whoever paid it, whatever the report claims. It says
// when it has nothing to credit, so that the client neither takes a trade credited before for the payment
// that it waits for, nor asks the player to report it again. It says that it has credited a trade only once
// that is on disk; until it can be written, the trade waits to be reported again.
int PaymentService::notifyServerCharge(int coins, std::string_view productId, std::string_view tradeId,
                                       int channel) {
  VORN_CALL(coins, productId, tradeId, channel);
  if (!IsOnline(machine())) return kServerUnreachable;
  const std::string trade{tradeId};
  if (credited_.contains(trade)) return kChargeCreditedBefore;
  auto paid = paid_.extract(trade);
  if (paid.empty() || !DefMgr->getVornCoinDef(paid.mapped().pack)) return kChargeNotPaid;
  book(std::move(paid));
  if (!keep()) {
    credited_.erase(trade);
    paid_.insert(owed_.extract(trade));
    return kServerDeclines;
  }
  payOwed();
  keep();
  return kServerOk;
}

}  // namespace vorn::standin
