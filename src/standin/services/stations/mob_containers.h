// The containers that mobs carry, saved with the world: a trader's rack and a mount's gear.
#pragma once

#include <map>
#include <memory>

#include "standin/service.h"
#include "standin/services/items/slots.h"

namespace vorn::standin {

class WorldMob;

class MobContainers final : public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  void restockOpenRack();

 private:
  bool tapTrader(WorldMob& trader);
  bool tapMount(WorldMob& mount);
  Slots& containerOf(int serial, GridIndex base);
  void open(WorldMob& mob, Slots& container);
  void scatter(Slots& container);

  std::map<int, std::unique_ptr<Slots>> containers_;  // by the mob's serial
};

}  // namespace vorn::standin
