/*
 * Keeps a list of callbacks and ticks them from one frame, which shows itself when a countdown is
 * added and hides when none is left.
 */
#include "ui/mobile/common/countdowns.h"

#include <algorithm>
#include <vector>

#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

struct State {
  std::vector<Countdown> running;
} state;

Frame* Counter() { return Ui("CountdownFrame"); }

void CountdownFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

// A countdown may end the world, or start another one, as it runs.
void CountdownFrame_OnUpdate(Frame* self, double elapsed) {
  // Iterates over a copy, because a callback may call KeepCounting and grow the list. A newcomer
  // gets its first tick on the next update.
  for (const Countdown countdown : std::vector(state.running)) {
    if (!countdown(elapsed)) std::erase(state.running, countdown);
  }
  // Checks the live list, so a countdown started during this pass keeps the frame shown.
  if (state.running.empty()) self->Hide();
}

}  // namespace

// Function pointers are compared, so adding a running countdown again has no effect on the list.
void KeepCounting(Countdown countdown) {
  if (std::ranges::find(state.running, countdown) == state.running.end()) state.running.push_back(countdown);
  Counter()->Show();
}

void RegisterCountdowns(Registry& registry) {
  state = {};
  VORN_BIND(registry, CountdownFrame_OnLoad);
  VORN_BIND(registry, CountdownFrame_OnUpdate);
}

}  // namespace vorn::mobile
