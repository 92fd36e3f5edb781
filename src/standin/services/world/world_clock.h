// The time of day in the world being played.
#pragma once

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class WorldClockService : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;

  int getGameTimeHour() override;
  int getGameTimeMinute() override;

  int day() const;  // from 1
  void setHour(int hour);

 private:
  double hours_ = 0;  // since midnight of the world's first day
};

}  // namespace vorn::standin
