// Tells the compass and the map where things are, whenever what they show has changed.
#pragma once

#include <optional>

#include "host/blocks.h"
#include "host/game_event.h"
#include "standin/service.h"

namespace vorn::standin {

class Lair;
class PlayerBody;
class PlayerFate;
class StageService;
class WorldClockService;

class Bearings final : public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void onWorldClosed() override { reported_.reset(); }

  void reportMap();

 private:
  struct Sight {
    BlockPos player;
    Direction facing = DIR_NEG_Z;
    std::optional<BlockPos> boss, death;
    int others = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;  // only while the map is open

    friend bool operator==(const Sight&, const Sight&) = default;
  };

  Sight look() const;
  void reportCompass(const Sight& sight);

  PlayerBody* body_ = nullptr;
  PlayerFate* fate_ = nullptr;
  Lair* lair_ = nullptr;
  StageService* stage_ = nullptr;
  WorldClockService* clock_ = nullptr;
  std::optional<Sight> reported_;
};

}  // namespace vorn::standin
