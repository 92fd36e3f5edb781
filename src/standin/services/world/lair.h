// The first instance map: a boss waits there, to be found and then defeated. A portal leads in and out.
#pragma once

#include "host/blocks.h"
#include "standin/service.h"

namespace vorn::standin {

class PlayerBody;
class WorldMob;

class Lair final : public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;

  WorldMob* boss() const;  // null unless it lives

 private:
  static constexpr int kNoBoss = -1;

  // Nothing of it outlasts a stay in the world, as the goals don't.
  struct Visit {
    BlockPos lastCell;
    int reportedHp = kNoBoss;
    bool found = false;
    bool defeated = false;
  };

  void usePortal();
  void watchBoss();
  void dismissBoss();
  void reportHp(int hp);

  PlayerBody* player_ = nullptr;
  int bossSerial_ = 0;
  Visit visit_;
};

}  // namespace vorn::standin
