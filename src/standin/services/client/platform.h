// The calendar and the random numbers.
#pragma once

#include <random>

#include "host/platform.h"
#include "standin/service.h"

namespace vorn::standin {

// A number that two times share when they fall on the same local day, or in the same week from Monday.
int LocalDay(EpochSeconds time);
int LocalWeek(EpochSeconds time);

class PlatformService final : public IPlatform, public Service {
 public:
  explicit PlatformService(Machine& machine);

  void start() override;

  EpochSeconds now() override;
  CalendarTime localTime(EpochSeconds time) override;
  int randomInt(int low, int high) override;
  double randomReal() override;

 private:
  EpochSeconds virtualStart_;
  std::mt19937_64 random_;
};

}  // namespace vorn::standin
