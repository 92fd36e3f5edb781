/*
 * Finds the frame under a point and turns presses, moves, releases and wheel notches into
 * triggers, scrolling, focus and calls to the backdrop. One press at a time is kept from press to
 * release, and remembers its target, its origin and whether it became a drag or a scroll. A move
 * first updates the cursor, then drags that press, then settles what is hovered. Hits are looked
 * for from the top layer down, and a point that no frame claims belongs to the backdrop. The
 * search also runs the other way: given a widget, it can find a point where a touch would land on
 * it.
 */
#include "standin/toolkit/input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {
namespace {

constexpr double kDragThreshold = 12;
constexpr double kWheelNotch = 60;

// Whether a rectangle lies over the whole of another.
bool Covers(const Rect& rect, const Rect& other) { return rect.intersect(other) == other; }

// A frame that covers the whole screen reaches into the bars beside it, as its ground does.
Widget* HitTest(Widget& widget, Point point, const Rect& screen) {
  // This shuts out the children too, not just the frame itself.
  if (!widget.takesTouches) return nullptr;
  // A swiped row lets touches through where its plane has slid away.
  const bool swipes = widget.plane() && widget.extras().scroller.swipe != 0;
  // A thumb at either end of its track sticks out by half its size, and that half must be
  // touchable too.
  const double grip = widget.kind == Kind::Slider ? widget.extras().gauge.thumbSize / 2 : 0;
  const Rect area = widget.rect().inset(-grip);
  const bool inside = area.contains(point) || Covers(area, screen);
  // Children outside a frame can still be hit, unless the frame clips them.
  if (inside || !widget.clips) {
    // Later children come first, as they lie on top. One with a layer of its own is skipped,
    // because targetAt asks the layers themselves.
    for (auto child = widget.children.rbegin(); child != widget.children.rend(); ++child) {
      if (!(*child)->visible || (*child)->layer) continue;
      if (Widget* hit = HitTest(**child, point, screen)) return hit;
    }
  }
  if (swipes) return inside && widget.plane()->rect().contains(point) ? &widget : nullptr;
  // A modal frame takes every point that its children leave, even outside its rectangle.
  return widget.modal || (inside && (widget.solid || widget.isInteractive())) ? &widget : nullptr;
}

// The nearest box around a frame that can move along this axis.
Widget* ScrollerAround(Widget* widget, bool alongX) {
  // The climb ends at a frame with its own layer, so a drag in a popup doesn't scroll the box that
  // it was opened from.
  for (; widget; widget = widget->layer ? nullptr : widget->parent) {
    if (!widget->plane()) continue;
    const Widget::Scroller& scroller = widget->extras().scroller;
    if (alongX ? scroller.alongX : scroller.alongY) return widget;
  }
  return nullptr;
}

// How far a span must move to lie within a view.
double ShiftInto(double start, double end, double viewStart, double viewEnd) {
  // The smaller shift wins, so a span longer than the view stops when its far end arrives: 0 to 90
  // in a view of 20 to 100 moves by 10, not 20. A span that already covers the view stays.
  if (start < viewStart && end < viewEnd) return std::min(viewStart - start, viewEnd - end);
  if (end > viewEnd && start > viewStart) return std::max(viewEnd - end, viewStart - start);
  return 0;
}

void ScrollIntoView(Widget& widget) {
  // Works from the innermost box outwards. Each scroll moves the widget, so its rectangle is read
  // again for every box.
  for (Widget* inner = &widget; inner->parent && !inner->layer; inner = inner->parent) {
    Widget& box = *inner->parent;
    if (box.plane() != inner || !box.takesTouches) continue;
    const Rect wanted = widget.rect(), view = box.rect();
    const Point offset = box.scrollOffset();
    box.scrollTo({offset.x + ShiftInto(wanted.x, wanted.right(), view.x, view.right()),
                  offset.y + ShiftInto(wanted.y, wanted.bottom(), view.y, view.bottom())});
  }
}

void FollowPointer(Widget& slider, Point point) {
  const Widget::Gauge& gauge = slider.extras().gauge;
  const Rect track = slider.rect();
  const double share = gauge.vertical ? (point.y - track.y) / track.h : (point.x - track.x) / track.w;
  double along = share * (gauge.max - gauge.min);
  // Steps count from the minimum, not from 0: with a range of 1 to 11 and steps of 2.5, a share of
  // 0.3 gives 3, which rounds to 2.5 and sets 3.5.
  if (gauge.step > 0) along = std::round(along / gauge.step) * gauge.step;
  slider.SetValue(gauge.min + along);
}

// A bar with steps counts lines of text; one without, design units.
void TurnScrollBar(Frame* bar, double notches) {
  const double step = static_cast<Widget*>(bar)->extras().gauge.step;
  if (bar->IsShown()) bar->SetValue(bar->GetValue() + notches * (step > 0 ? step : kWheelNotch));
}

}  // namespace

// The frames keep to the screen. In the bars that a window of another shape shows beside it lies only the
// backdrop, which a modal frame, or a solid one over the whole screen, still keeps from touches.
Rect Input::screenRect() const {
  const Size screen = toolkit_.screen();
  return {0, 0, screen.w, screen.h};
}

bool Input::onScreen(Point point) const { return screenRect().contains(point); }

bool Input::inWindow(Point point) const { return toolkit_.window().contains(point); }

bool IsKeyName(std::string_view name) {
  constexpr std::string_view kNamed[] = {"Enter", "Escape", "Backspace", "Delete", "Left",  "Right", "Up",
                                         "Down",  "Home",   "End",       "Tab",    "Space", "Shift", "/"};
  const auto function = [&] {
    // Refuses a leading zero, so "F01" is no name for F1. The number must also run to the end of
    // the name, which rules out "F1x".
    if (name.size() < 2 || name[0] != 'F' || name[1] == '0') return false;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12;
  };
  const bool plain =
      name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'));
  return plain || function() || std::ranges::find(kNamed, name) != std::end(kNamed);
}

Widget* Input::targetAt(Point point) const {
  if (!inWindow(point)) return nullptr;
  const Rect screen = screenRect();
  const bool onTheScreen = screen.contains(point);
  const std::vector<Widget*>& layers = toolkit_.layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    Widget* hit = HitTest(**layer, point, screen);
    // In the bars, a hit that doesn't qualify doesn't end the search; the layers below are still
    // asked.
    if (hit && (onTheScreen || hit->modal || (hit->solid && Covers(hit->rect(), screen)))) return hit;
  }
  return nullptr;
}

std::optional<Point> Input::reach(Widget& widget) {
  // Looking for a point may scroll, so the visible area is measured afterwards. If nothing of it
  // shows even then, there is no point to give.
  ScrollIntoView(widget);
  const Rect area = widget.visibleRect();
  if (area.empty()) return std::nullopt;

  Widget* cover = ScrollerAround(targetAt(area.center()), true);
  // The widget may lie under the plane of a swipe row beside it in the same parent. That row is
  // then slid open to uncover it.
  if (cover && !widget.isWithin(*cover) && widget.isWithin(*cover->parent)) {
    cover->scrollTo({cover->extras().scroller.swipe, 0});
  }

  // A frame that takes no touches itself, such as a caption or a row, is reached through its relatives. An
  // unnamed ground that swallows touches is part of the frame that holds it.
  const auto takes = [&](const Widget* target) {
    if (!target || target == &widget) return target != nullptr;
    if (target->name.empty() && !target->isInteractive() && target->parent) target = target->parent;
    // An interactive widget must be hit itself, since a relative would take the touch for its own.
    // Scroll boxes and lists are the exception, as their content covers them.
    if (widget.isInteractive() && widget.kind != Kind::Scroll && widget.kind != Kind::List) return false;
    return target->isWithin(widget) || widget.isWithin(*target);
  };
  // Tries the middle first, then the quarters, then close to the edges, 25 points at most, so a
  // partly covered widget is still found.
  for (const double down : {0.5, 0.25, 0.75, 0.05, 0.95}) {
    for (const double across : {0.5, 0.25, 0.75, 0.05, 0.95}) {
      const Point point{area.x + area.w * across, area.y + area.h * down};
      if (takes(targetAt(point))) return point;
    }
  }
  return std::nullopt;
}

std::optional<MouseButton> Input::heldButton() const {
  return press_ ? std::optional(press_->mouse.button) : std::nullopt;
}

void Input::press(Point at, MouseButton button, bool shift) {
  // A second button is ignored while one is held.
  if (press_) return;
  move(at);
  const Mouse mouse{button, button == MouseButton::Left, button == MouseButton::Right, shift};
  // Outside the window the press is still recorded, without a target, so that its release finds a
  // match and does nothing.
  if (!inWindow(at)) {
    press_ = Press{.mouse = mouse, .origin = at};
    return;
  }
  Widget* target = targetAt(at);
  // Settled before the target may be cleared below. A touch that a modal frame keeps off must not
  // pass for one on the world.
  const bool onBackdrop = !target;
  // A touch in the box that is being typed in is the keyboard's business.
  if (pressObserver_ && (!focused_ || target != focused_)) pressObserver_(at);
  // What keeps a touch from the world beside it takes nothing from there itself.
  const bool keptOff = target && (target->modal || !onScreen(at)) && !target->rect().contains(at);
  if (target && (!target->shown() || keptOff)) target = nullptr;
  // A press on anything but an enabled edit box takes the focus away.
  focus(target && target->kind == Kind::Edit && target->enabled ? target : nullptr);

  press_ = Press{.target = target, .onBackdrop = onBackdrop, .mouse = mouse, .origin = at};
  if (onBackdrop && toolkit_.backdrop()) toolkit_.backdrop()->press(at, mouse);
  if (!target || !target->enabled) return;
  target->touch();
  target->run(Trigger::MouseDown, {.mouse = mouse});
  if (target->kind == Kind::Slider) FollowPointer(*target, at);
}

void Input::move(Point to) {
  cursor_ = to;
  toolkit_.followCursor();
  // The drag goes first because it may start a scroll, and while one runs nothing is hovered.
  if (press_) dragPress();
  hover((press_ && press_->scrolling) || !onScreen(to) ? nullptr : targetAt(to));
}

void Input::dragPress() {
  Press& press = *press_;
  const Point way{cursor_.x - press.origin.x, cursor_.y - press.origin.y};
  if (press.onBackdrop && toolkit_.backdrop()) toolkit_.backdrop()->drag(cursor_);
  // A slider follows from the first movement, without the threshold, and doesn't scroll the box
  // around it.
  if (press.target && press.target->kind == Kind::Slider) {
    if (press.target->enabled) FollowPointer(*press.target, cursor_);
    return;
  }
  if (!press.dragged) {
    if (std::hypot(way.x, way.y) < kDragThreshold) return;
    press.dragged = true;
    // The axis is chosen once, when the drag passes 12 units, and holds for the rest of the press.
    press.scrolling = ScrollerAround(press.target, std::abs(way.x) > std::abs(way.y));
    if (press.scrolling) press.scrollOrigin = press.scrolling->scrollOffset();
    if (press.target) press.target->touch();
  }
  if (press.scrolling) {
    // Counted from where the scroll began and not from the last move, so small errors don't add
    // up.
    press.scrolling->scrollTo({press.scrollOrigin.x + way.x, press.scrollOrigin.y + way.y});
  }
  if (Widget* moved = press.scrolling ? press.scrolling : press.target) {
    moved->run(Trigger::MouseMove, {.mouse = press.mouse});
  }
}

void Input::release(MouseButton button) {
  if (heldButton() != button) return;
  // Cleared before any handler runs, so that a handler sees no button held and could begin a new
  // press.
  const Press press = *std::exchange(press_, std::nullopt);
  if (press.onBackdrop && toolkit_.backdrop()) toolkit_.backdrop()->release(cursor_, press.dragged);
  if (press.scrolling) {
    // A swiped row comes to rest either open or shut.
    const double swipe = press.scrolling->extras().scroller.swipe;
    const Point offset = press.scrolling->scrollOffset();
    // The signs cancel in the division: with a swipe of -80, an offset of -50 gives 0.625 and
    // opens to -80, while -30 gives 0.375 and shuts.
    press.scrolling->scrollTo(swipe == 0 ? offset : Point{offset.x / swipe > 0.5 ? swipe : 0, 0});
  }
  if (!press.target || !press.target->enabled) return;
  const HandlerContext context{.seconds = press.seconds,
                               .mouse = {.button = button, .shift = press.mouse.shift}};
  press.target->touch();
  press.target->run(Trigger::MouseUp, context);
  // A drag still ends in MouseUp, but makes no click.
  if (!press.dragged) click(*press.target, context);
}

void Input::click(Widget& widget, const HandlerContext& context) {
  // Asked again because the MouseUp handler may just have disabled or hidden the widget.
  if (!widget.enabled || !widget.shown()) return;
  // Read before the handler runs, so the box ends up opposite to its state before the click even
  // if the handler changes it.
  const bool wasChecked = widget.checked;
  widget.run(Trigger::Click, context);
  if (widget.kind == Kind::Check && widget.flips) widget.SetChecked(!wasChecked);
}

void Input::wheel(double notches) {
  if (!inWindow(cursor_)) return;
  Widget* target = targetAt(cursor_);
  if (!target && toolkit_.backdrop()) return toolkit_.backdrop()->wheel(notches);
  if (!onScreen(cursor_)) return;
  const HandlerContext context{.mouse = {.wheel = notches}};
  // The nearest frame with a handler or a scroll bar takes the notches, and nothing further out
  // hears of them.
  for (Widget* widget = target; widget; widget = widget->parent) {
    if (widget->has(Trigger::MouseWheel)) return widget->run(Trigger::MouseWheel, context);
    if (!widget->extras().scrollBar.empty()) return TurnScrollBar(Ui(widget->extras().scrollBar), notches);
  }
  // Prefers a box that moves up and down, and turns to a sideways one if there is none. A swipe
  // row ignores the wheel.
  Widget* box = ScrollerAround(target, false);
  const bool alongX = !box;
  if (alongX) box = ScrollerAround(target, true);
  if (!box || box->extras().scroller.swipe != 0) return;
  Point offset = box->scrollOffset();
  (alongX ? offset.x : offset.y) -= notches * kWheelNotch;
  box->scrollTo(offset);
  box->scrollTo(box->scrollOffset());  // or a list that grows later would jump on by the notches past its end
  box->run(Trigger::MouseMove, context);
}

void Input::tick(double seconds) {
  if (!press_) return;
  // The time runs on even while the target is disabled or hidden, and handlers get the whole time
  // held, not that of this tick.
  press_->seconds += seconds;
  Widget* target = pressed();
  if (!target || !target->enabled || !target->shown()) return;
  target->run(Trigger::MouseDownUpdate, {.seconds = press_->seconds, .mouse = press_->mouse});
}

void Input::forgetPress(const Widget& widget) {
  if (!press_ || press_->target != &widget) return;
  // Drops the target alone. The press lives on, so its release is still matched and a second
  // button stays ignored.
  press_->target = nullptr;
  widget.touch();
}

void Input::hover(Widget* widget) {
  if (widget == hovered_) return;
  const HandlerContext context{.mouse = press_ ? press_->mouse : Mouse{}};
  // The new frame is stored before the handlers run, so a MouseLeave handler that leads back here
  // with the same frame ends at the first check.
  if (Widget* left = std::exchange(hovered_, widget)) {
    if (left->isButton()) left->touch();
    left->run(Trigger::MouseLeave, context);
  }
  if (!widget) return;
  if (widget->isButton()) widget->touch();
  widget->run(Trigger::MouseEnter, context);
}

// A held press isn't touched here; tick and click check for themselves whether the target is
// shown.
void Input::dropHidden() {
  if (focused_ && !focused_->shown()) focus(nullptr);
  if (hovered_ && !hovered_->shown()) hover(nullptr);
}

}  // namespace vorn::standin
