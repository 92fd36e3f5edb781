// What the server gives away: the daily sign-in, gift codes, and the contents of surprise boxes.
#pragma once

#include <set>
#include <string>

#include "host/account_data.h"
#include "standin/service.h"

namespace vorn::standin {

class RewardService : public virtual AccountData, public Service {
 public:
  using Service::Service;

  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  int getFirstSeventDayGift() override;
  EpochSeconds getFirstSeventDayTimeGift() override;
  int getSevenDayGiftFlag() override;
  int notifyServerSignReward() override;
  int notifyServerActivationCodeReward(int channel, std::string_view code) override;
  int notifyServerUseAccountItem(ItemId item, int count) override;

 private:
  struct Claims {
    int firstWeekDays = 0;
    EpochSeconds last = 0;
    int weekdays = 0;  // of the week of the last claim
    std::set<std::string> codes;
  };

  Claims claims_;
};

}  // namespace vorn::standin
