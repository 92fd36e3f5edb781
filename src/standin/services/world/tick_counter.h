#pragma once

#include "standin/machine.h"

namespace vorn::standin {

// Turns the clock's steps, which may be shorter than a tick of the world, into whole ticks.
class TickCounter {
 public:
  int add(double seconds) {
    constexpr double kRounding = 1e-6;
    pending_ += seconds / kStepSeconds;
    const int ticks = static_cast<int>(pending_ + kRounding);
    pending_ -= ticks;
    return ticks;
  }

 private:
  double pending_ = 0;
};

}  // namespace vorn::standin
