/*
 * Plays the game at random and notices when it gets stuck. A step rolls for one kind of action,
 * aims touches mostly at controls within reach, and lets the game run on a little. findDeadEnd
 * looks for something that holds the player up, and reports it only if waiting doesn't clear it.
 * It measures from its last call that found the way free, so it has to be called between steps.
 */
#include "app/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/services/world/interaction.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/layout_attributes.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"

namespace vorn::app {
namespace {

using standin::Point;
using standin::Widget;

constexpr std::string_view kKeys[] = {"Escape", "Enter", "Backspace", "E", "B", "Q", "1",   "2", "6",
                                      "0",      "W",     "A",         "S", "D", "/", "Tab", "F1"};
constexpr std::string_view kTexts[] = {"",
                                       "小明",
                                       "10001",
                                       "0",
                                       "-7",
                                       "99999999999999999999",
                                       "abc123",
                                       "{} %s",
                                       "#cff0000红#n",
                                       "#c12",
                                       "🙂🙂",
                                       "\xff\xe4\xb8",
                                       "/gm tools",
                                       "很长很长很长很长很长很长很长很长的一句话"};
constexpr double kHoldSeconds[] = {0.3, 0.7, 1.5};
constexpr double kWaitSeconds[] = {0.05, 0.3, 1, 2.5};
constexpr int kTriesForATarget = 30;

// Of so many steps, how many do each thing. The typing steps are taps while no edit box has the focus, and
// the steps left over wait.
constexpr int kSteps = 100;
// These add up to 91, so 9 rolls in 100 wait. A sum above 100 would cut into the last kinds.
constexpr int kTypingSteps = 50, kTapSteps = 18, kHoldSteps = 6, kDragSteps = 7, kWheelSteps = 4,
              kKeySteps = 6;
constexpr int kLongestDragMoves = 3;
constexpr int kWheelNotches = 4;  // the most that a step turns it, either way
// One in so many.
constexpr int kTargetsAnywhere = 8, kRightClicks = 4, kShiftClicks = 8, kTypingsSent = 2;

constexpr std::string_view kWaitingFrames[] = {"LoadingFrame", "LoadLoopFrame"};
constexpr double kPatienceSeconds = 5;  // held up for so long, the monkey stops and waits
constexpr int kLongestWaitSeconds = 30;

void CollectControls(Widget& widget, std::vector<Widget*>& controls) {
  if (widget.isInteractive() && !widget.visibleRect().empty()) controls.push_back(&widget);
  for (Widget* child : widget.children) {
    // A child with a layer of its own is left out here, since ShownControls starts a separate walk
    // from each layer.
    if (child->visible && !child->layer) CollectControls(*child, controls);
  }
}

std::vector<Widget*> ShownControls(standin::Toolkit& toolkit) {
  std::vector<Widget*> controls;
  for (Widget* layer : toolkit.layers()) CollectControls(*layer, controls);
  return controls;
}

bool IsReachable(const Widget* control) {
  // Only the centre is tried, which is also where pickTarget aims, so a control with something in
  // front of its centre counts as out of reach.
  return control->toolkit.input().targetAt(control->visibleRect().center()) == control;
}

// Whether a frame shows in the layer `from` or in front of it, but behind `to`.
bool ShowsLayer(standin::Toolkit& toolkit, std::string_view from, std::string_view to) {
  const int lowest = standin::ParseLayer(from), end = standin::ParseLayer(to);
  return std::ranges::any_of(
      toolkit.layers(), [&](const Widget* frame) { return frame->layer >= lowest && frame->layer < end; });
}

// What holds the player up at this moment; empty if nothing does.
std::string_view Obstacle(standin::Machine& machine) {
  standin::Toolkit& toolkit = machine.toolkit();
  for (const std::string_view name : kWaitingFrames) {
    const Widget* frame = toolkit.find(name);
    if (frame && frame->shown()) return "the wait never ends";
  }
  // Without a frame between panel and guide, the bare screen has to work: a menu needs a frame
  // from screen up to bar, and a world must take input where nothing covers its middle. With one,
  // a reachable control is enough.
  if (!ShowsLayer(toolkit, "panel", "guide")) {
    const standin::Size screen = toolkit.screen();
    if (!machine.world()) {
      if (!ShowsLayer(toolkit, "screen", "bar")) return "the menu has no screen";
    } else if (!toolkit.input().targetAt({screen.w / 2, screen.h / 2})) {
      // Empty here means free to play even if no control can be reached, since the world itself
      // takes the input.
      return machine.get<standin::Interaction>().acceptsInput() ? "" : "the world takes no input";
    }
  }
  return std::ranges::any_of(ShownControls(toolkit), IsReachable) ? "" : "no control can be reached";
}

}  // namespace

Point Monkey::anywhere() {
  const standin::Rect window = machine_.toolkit().window();  // the bars beside the screen too
  lastTarget_ = "the screen";
  return {window.x + below(static_cast<int>(window.w)), window.y + below(static_cast<int>(window.h))};
}

// Mostly a control that a touch can reach, so that few steps are wasted.
Point Monkey::pickTarget() {
  if (below(kTargetsAnywhere) == 0) return anywhere();
  std::vector<Widget*> controls = ShownControls(machine_.toolkit());
  for (int tries = 0; tries < kTriesForATarget && !controls.empty(); ++tries) {
    // Swapping the pick to the back and popping it draws without repeats and without shifting the
    // rest. After 30 misses, or when none is left, the touch lands anywhere.
    std::swap(controls[below(controls.size())], controls.back());
    const Widget* control = controls.back();
    controls.pop_back();
    if (!IsReachable(control)) continue;
    lastTarget_ = control->name;
    return control->visibleRect().center();
  }
  return anywhere();
}

void Monkey::pressAndRelease(double seconds, bool drag) {
  standin::Input& input = machine_.toolkit().input();
  const bool desktop = machine_.options().desktop;
  // On the phone the && stops before below(), so no random number is drawn for the button or for
  // shift.
  const MouseButton button = desktop && below(kRightClicks) == 0 ? MouseButton::Right : MouseButton::Left;
  const bool shift = desktop && below(kShiftClicks) == 0;
  input.press(pickTarget(), button, shift);
  machine_.advance(seconds);
  // One to three moves, each to a fresh target and with a step of time after it. The release
  // happens where the last one ended.
  for (int moves = drag ? 1 + below(kLongestDragMoves) : 0; moves > 0; --moves) {
    input.move(pickTarget());
    machine_.advance(standin::kStepSeconds);
  }
  input.release(button);
}

void Monkey::step() {
  standin::Input& input = machine_.toolkit().input();
  if (const auto held = input.heldButton()) input.release(*held);
  // Each kind of step takes the rolls below its bound.
  constexpr int kTapped = kTypingSteps + kTapSteps;
  // The bounds come to 68, 74, 81, 85 and 91. A roll of 30 types when an edit box has the focus
  // and taps otherwise; 80 drags, and 95 waits.
  constexpr int kHeld = kTapped + kHoldSteps;
  constexpr int kDragged = kHeld + kDragSteps;
  constexpr int kWheeled = kDragged + kWheelSteps;
  constexpr int kKeyed = kWheeled + kKeySteps;
  const int roll = below(kSteps);
  if (input.focused() && roll < kTypingSteps) {
    input.focused()->Clear();
    input.insertText(kTexts[below(std::size(kTexts))]);
    if (below(kTypingsSent) == 0) machine_.key("Enter", true);
  } else if (roll < kTapped) {
    pressAndRelease(0, false);
  } else if (roll < kHeld) {
    pressAndRelease(kHoldSeconds[below(std::size(kHoldSeconds))], false);
  } else if (roll < kDragged) {
    pressAndRelease(0, true);
  } else if (roll < kWheeled) {
    input.move(pickTarget());
    // below(9) - 4 gives -4 to 4, so a wheel step may also turn nothing.
    input.wheel(below(2 * kWheelNotches + 1) - kWheelNotches);
  } else if (roll < kKeyed) {
    const std::string_view key = kKeys[below(std::size(kKeys))];
    lastTarget_ = key;
    machine_.key(key, true);
    machine_.advance(standin::kStepSeconds);
    machine_.key(key, false);
  } else {
    machine_.advance(kWaitSeconds[below(std::size(kWaitSeconds))]);
  }
  machine_.advance(standin::kStepSeconds);
}

std::optional<std::string> Monkey::findDeadEnd() {
  for (int waited = 0; !Obstacle(machine_).empty(); ++waited) {
    // For the first five seconds the monkey goes on playing, since its own steps may clear the
    // obstacle. After that the game runs alone, a second at a time, and if 30 of these don't help,
    // the obstacle is a dead end.
    if (machine_.uptime() - lastFreeTime_ < kPatienceSeconds) return std::nullopt;
    if (waited == kLongestWaitSeconds) {
      std::vector<std::string_view> shown;
      for (const Widget* frame : machine_.toolkit().layers()) shown.push_back(frame->name);
      return fmt::format("{} (shown: {})", Obstacle(machine_), fmt::join(shown, " "));
    }
    machine_.advance(1);
  }
  lastFreeTime_ = machine_.uptime();
  return std::nullopt;
}

}  // namespace vorn::app
