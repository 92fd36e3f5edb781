// How the player dies and comes back, and what surviving is worth.
#pragma once

#include <optional>
#include <string>

#include "host/player.h"
#include "standin/service.h"

namespace vorn::standin {

class PlayerVitals;

class PlayerFate : public virtual Player, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;

  bool revive(ReviveKind kind) override;
  int getSurviveDay() override;

  void die();  // the player's health has just run out
  const std::optional<BlockPos>& lastDeath() const { return lastDeath_; }

 private:
  struct Cause {
    int text = 0;  // a string id; 0 unknown
    std::string killer;
  };

  BlockPos cell() { return {getBlockX(), getBlockY(), getBlockZ()}; }
  Cause likelyCause();
  void announceDeath(const Cause& cause);

  PlayerVitals* vitals_ = nullptr;
  std::optional<Cause> scriptedCause_;
  std::optional<BlockPos> lastDeath_;
  double secondsAlive_ = 0;
};

}  // namespace vorn::standin
