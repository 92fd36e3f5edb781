#pragma once

#include <random>

#include "standin/machine.h"
#include "standin/toolkit/canvas.h"

namespace vorn::app {

// A player who does anything: taps, holds, drags, keys, texts and waits on whatever is shown.
class Monkey {
 public:
  explicit Monkey(standin::Machine& machine) : machine_(machine), random_(machine.options().seed) {}

  void step();
  const std::string& lastTarget() const { return lastTarget_; }

 private:
  int below(std::size_t count) { return static_cast<int>(random_() % count); }
  standin::Point anywhere();
  standin::Point pickTarget();
  void pressAndRelease(double seconds, bool drag);

  standin::Machine& machine_;
  std::mt19937_64 random_;
  std::string lastTarget_;
};

}  // namespace vorn::app
