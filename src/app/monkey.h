#pragma once

#include <optional>
#include <random>
#include <string>

#include "standin/machine.h"
#include "standin/toolkit/canvas.h"

namespace vorn::app {

// A player who does anything: taps, holds, drags, keys, texts and waits on whatever is shown.
class Monkey {
 public:
  explicit Monkey(standin::Machine& machine) : machine_(machine), random_(machine.options().seed) {}

  void step();
  const std::string& lastTarget() const { return lastTarget_; }
  // Why the player has no way on, if that is so and waiting doesn't help.
  std::optional<std::string> findDeadEnd();

 private:
  int below(std::size_t count) { return static_cast<int>(random_() % count); }
  standin::Point anywhere();
  standin::Point pickTarget();
  void pressAndRelease(double seconds, bool drag);

  standin::Machine& machine_;
  std::mt19937_64 random_;
  std::string lastTarget_ = "nothing";
  double lastFreeTime_ = 0;  // when nothing held the player up
};

}  // namespace vorn::app
