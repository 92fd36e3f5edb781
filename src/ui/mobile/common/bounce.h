// The motion of a hint arrow, which rises quickly and sinks slowly.
#pragma once

#include "host/frame.h"

namespace vorn::mobile {

struct Bounce {
  static constexpr int kHeight = 15;
  static constexpr int kRise = 2;
  static constexpr int kSink = -1;

  int offset = 0;
  int step = kRise;

  // Moves on by one tick, and answers the new offset.
  constexpr int advance() {
    offset += step;
    if (offset > kHeight) *this = {kHeight, kSink};
    if (offset <= 0) *this = {0, kRise};
    return offset;
  }
};

// One tick of an arrow that points down at a button. A hidden arrow rests.
inline void BounceAbove(Frame* arrow, const Frame* button, Bounce& bounce) {
  constexpr int kGap = 5;
  if (arrow->IsShown()) arrow->SetPoint(Anchor::Bottom, button, Anchor::Top, 0, -(kGap + bounce.advance()));
}

}  // namespace vorn::mobile
