// What must happen a moment later whatever shows. The toolkit ticks shown frames only, and the map, the
// hidden interface and the death screens all hide the HUD, so these are counted down by a frame of their own.
#pragma once

namespace vorn::mobile {

// Answers whether it still has something to count down.
using Countdown = bool (*)(double elapsed);

// Ticks the countdown, from the next tick on, until it answers that nothing is left. Once at a time.
void KeepCounting(Countdown countdown);

}  // namespace vorn::mobile
