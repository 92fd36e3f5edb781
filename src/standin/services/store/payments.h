// A payment channel that takes no money, and the server's side of a charge. Like a real payment server, it
// hears of each paid trade from the channel too, and credits the account that paid for it once: when the
// client reports the trade, or at the next start if nobody did.
#pragma once

#include <map>
#include <set>
#include <string>

#include "host/account_data.h"
#include "host/sdk_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class PaymentService : public virtual AccountData, public ISdkManager, public Service {
 public:
  using Service::Service;

  struct Trade {
    int pack = 0;
    Uin payer = 0;  // 0: whoever logs in first, for a trade kept before payers were
  };
  using Trades = std::map<std::string, Trade>;  // by trade id

  void start() override;
  void loadDevice(const Json& saved) override;
  void saveDevice(Json& saved) override;
  void loadAccount(const Json& saved) override;

  int pay(std::string_view name, int yuan, int pack, PayType type) override;

  bool isPaying() override;
  int notifyServerCharge(int coins, std::string_view productId, std::string_view tradeId,
                         int channel) override;

 private:
  struct Outcome {
    PayResult result = PayResult::Paid;
    int seconds = 1;
  };

  // Credits the trade, at once if its payer is logged in, or else when they next are.
  void credit(Trades::node_type trade);
  // Marks the trade credited and owed to its payer, who hasn't got the coins yet.
  void book(Trades::node_type trade);
  void payOwed();
  // What was paid or credited is on disk before anybody hears of it. Answers whether it could be written.
  bool keep();

  Outcome next_;
  bool running_ = false;
  int lastTrade_ = 0;
  Trades paid_;                     // by the channel, and not yet credited
  Trades owed_;                     // credited, to an account that hasn't logged in since
  std::set<std::string> credited_;  // every trade ever credited
};

}  // namespace vorn::standin
