// A payment channel that takes no money, and the server's side of a charge.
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

  void start() override;
  void loadDevice(const Json& saved) override;
  void saveDevice(Json& saved) override;

  int pay(std::string_view name, int yuan, int pack, PayType type) override;

  bool isPaying() override;
  int notifyServerCharge(int coins, std::string_view productId, std::string_view tradeId,
                         int channel) override;

 private:
  struct Outcome {
    PayResult result = PayResult::Paid;
    int seconds = 1;
  };

  Outcome next_;
  bool running_ = false;
  int lastTrade_ = 0;
  std::map<std::string, int> paid_;  // trade id to pack, until the server has credited it
  std::set<std::string> credited_;   // trade ids
};

}  // namespace vorn::standin
