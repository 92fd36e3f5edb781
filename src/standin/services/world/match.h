// A custom game: red against blue for a set time, reported once a second.
#pragma once

#include <optional>

#include "host/game_event.h"
#include "standin/service.h"
#include "standin/services/world/tick_counter.h"

namespace vorn::standin {

class Match final : public Service {
 public:
  static constexpr int kUsualSeconds = 600;

  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void onWorldClosed() override;

  // In the open world. The players take sides in turn, and the local one is red.
  void begin(int seconds);
  int seconds() const { return seconds_; }

 private:
  void enter(MatchStage stage);
  void letSomebodyScore();
  void report();

  std::optional<MatchStage> stage_;
  int ticks_ = 0;  // since the stage began
  int seconds_ = kUsualSeconds;
  TickCounter clock_;
};

}  // namespace vorn::standin
