/*
 * Keeps one frame's state and tells the toolkit when it needs new geometry or a redraw. Changes
 * reach the toolkit through touch(), which asks for a redraw if the frame can be seen, or through
 * moved(), which also reports changed geometry. rect() works out a rectangle from the placement on
 * demand and keeps it for one geometry epoch. Setters only set up glides, turns, slides and sprite
 * runs; animate() then carries them forward by the time it is given.
 */
#include "standin/toolkit/widget.h"

#include <fmt/core.h>

#include <cmath>

#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr double kShortestUpdatePeriod = 0.01;
constexpr double kGlideSecondsPerBar = 0.5;

// How far along a rectangle's sides an anchor lies. The anchors go row by row through a square of three.
Point Shares(Anchor anchor) {
  // Index 5 gives column 2 and row 1, which is the share {1, 0.5}: the far side across and the
  // middle down.
  constexpr int kSide = 3;
  constexpr double kLastPlace = kSide - 1;
  const int index = static_cast<int>(anchor);
  const int column = index % kSide, row = index / kSide;
  return {column / kLastPlace, row / kLastPlace};
}

}  // namespace

// Only stores its arguments. The frame is not entered in parentFrame->children here, so whoever
// creates it has to link it.
Widget::Widget(Toolkit& owner, std::string frameName, Widget* parentFrame)
    : toolkit(owner), name(std::move(frameName)), parent(parentFrame) {}

Widget::~Widget() = default;

CallLog& Widget::calls() const { return toolkit.calls(); }

Widget::Extras& Widget::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

const Widget::Extras& Widget::extras() const {
  static const Extras defaults;
  return extras_ ? *extras_ : defaults;
}

void Widget::run(Trigger trigger, HandlerContext context) {
  context.self = this;
  if (const Handler* handler = handlers[static_cast<int>(trigger)]) handler->run(context);
}

void Widget::touch() const {
  // The dirty test comes first because it spares the walk up the ancestors once a redraw is
  // already due.
  if (!toolkit.dirty() && shown()) toolkit.invalidate();
}

void Widget::animate(double seconds) {
  Animation& animation = extras().animation;
  if (animation.interval > 0 && !animation.over()) {
    const int before = animation.frame();
    animation.elapsed += seconds;
    if (animation.frame() != before) touch();
  }
  Gauge& gauge = extras().gauge;
  // The delay is used up before the glide begins: a delay of 0.2 and a step of 0.5 leave 0.3
  // seconds of gliding.
  const double waited = std::min(gauge.glideDelay, seconds);
  gauge.glideDelay -= waited;
  // With 0.5 seconds per bar and a range of 0 to 100, 0.1 seconds reach 20 units, so a bar drawn
  // at 30 on its way to 80 comes to 50. The clamp lands exactly on the value once it is within
  // reach.
  const double reach = (seconds - waited) / gauge.secondsPerBar * std::abs(gauge.max - gauge.min);
  change(gauge.drawnValue, std::clamp(gauge.value, gauge.drawnValue - reach, gauge.drawnValue + reach));
  Stage& stage = extras().stage;
  change(stage.turn, stage.turn + stage.turnSpeed * seconds);
  slideFor(seconds);
}

bool Widget::isInteractive() const {
  return isButton() || kind == Kind::Edit || kind == Kind::Slider || kind == Kind::Scroll ||
         !extras().scrollBar.empty() || has(Trigger::Click) || has(Trigger::MouseDown) ||
         has(Trigger::MouseUp) || has(Trigger::MouseDownUpdate) || has(Trigger::MouseEnter) ||
         has(Trigger::MouseWheel);
}

bool Widget::isWithin(const Widget& ancestor) const {
  const Widget* widget = this;
  while (widget && widget != &ancestor) widget = widget->parent;
  return widget;
}

// Every frame of a layout has one.
Frame* Widget::GetParentFrame() const {
  VORN_OBJECT_CALL();
  return &namedParent();
}

Widget& Widget::namedParent() const {
  Widget* named = parent;
  while (named && named->name.empty()) named = named->parent;
  return named ? *named : toolkit.root();
}

void Widget::setUpdateTime(double seconds) {
  VORN_VOID_CALL(seconds);
  updatePeriod = std::max(seconds, kShortestUpdatePeriod);
}

void Widget::RegisterEvent(EventId event) {
  VORN_VOID_CALL(event);
  toolkit.subscribe(*this, event);
}

// Visibility.

void Widget::Show() {
  VORN_VOID_CALL();
  // The flag is set before touch(), which ignores hidden frames. A frame that is already visible
  // skips this block but still runs its Show handler, unlike Hide(), which returns early.
  if (!visible && parent) {
    visible = true;
    sinceUpdate = 0;
    toolkit.visibilityChanged(*this);
    touch();
  }
  run(Trigger::Show);
}

void Widget::Hide() {
  VORN_VOID_CALL();
  if (!visible || !parent) return;
  // Has to come before the flag is cleared, since touch() asks for nothing once the frame is
  // hidden.
  touch();
  visible = false;
  toolkit.visibilityChanged(*this);
  run(Trigger::Hide);
}

bool Widget::IsShown() const {
  VORN_CALL();
  return shown();
}

bool Widget::shown() const {
  const Widget* widget = this;
  while (widget && widget->visible) widget = widget->parent;
  return !widget;
}

// Geometry.

const Rect& Widget::rect() const {
  // Resolving may call rect() on the parent and on the anchor frame, so a change anywhere up that
  // chain has to start a new epoch to be seen here.
  if (rectEpoch_ != toolkit.geometryEpoch()) {
    rectEpoch_ = toolkit.geometryEpoch();  // first, so that anchors which form a ring come to an end
    rect_ = resolveRect();
  }
  return rect_;
}

Rect Widget::resolveRect() const {
  const auto& [point, relativePoint, relative, offset, size, fill] = placement;
  if (!parent) return {0, 0, size.w, size.h};
  // The plane of a scroll box ignores its anchors: it starts at the box's corner and shifts by the
  // bounded scroll offset.
  if (parent->plane() == this) {
    const Rect& box = parent->rect();
    const Point scrolled = parent->scrollOffset();
    return {box.x + scrolled.x, box.y + scrolled.y, fill ? box.w : size.w, fill ? box.h : size.h};
  }
  if (fill) {
    const Rect& outer = parent->rect();
    return {outer.x + fill->left, outer.y + fill->top, outer.w - fill->left - fill->right,
            outer.h - fill->top - fill->bottom};
  }
  const Rect& base = (relative ? relative : parent)->rect();
  // This frame's own point is laid on the base's point. With a base at 0 of width 100, shares of
  // 0.5 for the base and 1 for the frame, an offset of 5 and a width of 20, x is 0 + 50 + 5 - 20 =
  // 35.
  const Point from = Shares(relativePoint.value_or(point)), own = Shares(point);
  return {base.x + base.w * from.x + offset.x - size.w * own.x,
          base.y + base.h * from.y + offset.y - size.h * own.y, size.w, size.h};
}

Rect Widget::visibleRect() const {
  Rect area = rect().intersect(toolkit.root().rect());
  // The climb ends at a frame with a layer, so its ancestors do not clip it, though the root's
  // rectangle still does.
  for (const Widget* widget = this; widget->parent && !widget->layer; widget = widget->parent) {
    if (widget->parent->clips) area = area.intersect(widget->parent->rect());
  }
  return area;
}

void Widget::dropFill() {
  if (!placement.fill) return;
  // The new placement is complete before it is assigned, so rect() still measures the filled size.
  // Margins of 10 left and right in a parent 200 wide become an offset of 10 and a width of 180.
  placement = {.offset = {placement.fill->left, placement.fill->top}, .size = {rect().w, rect().h}};
}

void Widget::moved() const {
  toolkit.geometryChanged();
  touch();
}

void Widget::SetPoint(Anchor point, const Frame* relative, Anchor relativePoint, double x, double y) {
  VORN_VOID_CALL(point, relative, relativePoint, x, y);
  dropFill();
  const auto* base = static_cast<const Widget*>(relative);
  const Point offset{x, y};
  if (placement.point == point && placement.relative == base && placement.relativePoint == relativePoint &&
      placement.offset == offset) {
    return;
  }
  placement = {point, relativePoint, base, offset, placement.size};
  moved();
}

void Widget::SetSize(double width, double height) {
  VORN_VOID_CALL(width, height);
  dropFill();
  if (change(placement.size, Size{width, height})) moved();
}

void Widget::MoveFrame(Anchor towards, double seconds, double distance) {
  VORN_VOID_CALL(towards, seconds, distance);
  dropFill();
  // Finishes a slide still under way by giving it all its remaining time, so the new one starts
  // where the old one was to end.
  slideFor(extras().slide.seconds);
  const Point side = Shares(towards);
  // Shares 0, 0.5 and 1 become -1, 0 and 1, so a distance of 40 means -40, 0 or 40 along each
  // axis.
  extras().slide = {{(2 * side.x - 1) * distance, (2 * side.y - 1) * distance}, seconds};
  toolkit.animate(*this);
}

void Widget::slideFor(double seconds) {
  Slide& slide = extras().slide;
  if (slide.way == Point{}) return;
  // A share of what is left, which keeps the speed even: of 100 units in 1 second, a step of 0.25
  // takes 25, and the next takes a third of the remaining 75, again 25. The final share of 1
  // leaves a zero way, which marks the slide as finished.
  const double share = seconds < slide.seconds ? seconds / slide.seconds : 1;
  const Point step{slide.way.x * share, slide.way.y * share};
  placement.offset = {placement.offset.x + step.x, placement.offset.y + step.y};
  slide = {{slide.way.x - step.x, slide.way.y - step.y}, slide.seconds - seconds};
  moved();
}

// Scrolling. The offset is the plane's own, and is brought within bounds whenever it is read, because the
// plane may be resized after it was scrolled.

Point Widget::lowestOffset() const {
  const Widget* content = plane();
  if (!content) return {};
  const Scroller& scroller = extras().scroller;
  // A swipe replaces the usual bounds: x may run between 0 and swipe, on whichever side that lies,
  // and y stays at 0.
  if (scroller.swipe != 0) return {std::min(scroller.swipe, 0.0), 0};
  if (content->placement.fill) return {};
  const Size size = content->placement.size;
  // A box 300 wide with a plane of 500 scrolls as far as -200; a plane smaller than the box gives
  // 0 and stays put.
  return {scroller.alongX ? std::min(rect().w - size.w, 0.0) : 0,
          scroller.alongY ? std::min(rect().h - size.h, 0.0) : 0};
}

Point Widget::scrollOffset() const {
  const Widget* content = plane();
  if (!content) return {};
  const Point wanted = content->placement.offset, lowest = lowestOffset();
  return {std::clamp(wanted.x, lowest.x, std::max(extras().scroller.swipe, 0.0)),
          std::clamp(wanted.y, lowest.y, 0.0)};
}

void Widget::scrollTo(Point offset) {
  Widget* content = plane();
  if (content && change(content->placement.offset, offset)) moved();
}

// Pictures.

void Widget::SetTexture(std::string_view path) {
  VORN_VOID_CALL(path);
  change(look.icon, IconHandle::None);
  if (change(look.texture, path)) toolkit.textureChanged(*this);
}

void Widget::SetTextureHuires(IconHandle icon) {
  VORN_VOID_CALL(icon);
  change(look.icon, icon);
  change(look.texture, std::string_view());
}

void Widget::SetTexUV(const TexRect& region) {
  VORN_VOID_CALL(region);
  if (change(look.region, region) && !look.texture.empty()) toolkit.textureChanged(*this);
}

void Widget::SetUVAnimation(int intervalMs, bool loop) {
  VORN_VOID_CALL(intervalMs, loop);
  constexpr double kMillisecondsPerSecond = 1000;
  // Replacing the whole struct also sets elapsed back to 0, so the run starts again from its first
  // frame.
  extras().animation = {.interval = intervalMs / kMillisecondsPerSecond, .loop = loop};
  toolkit.animate(*this);
  touch();
}

// Controls.

void Widget::ClearPushState() {
  VORN_VOID_CALL();
  toolkit.input().forgetPress(*this);
}

double Widget::gaugeShare(double value) const {
  const Gauge& gauge = extras().gauge;
  // A value of 15 between 10 and 30 gives 0.25. An empty or reversed range gives 0 instead of a
  // division by zero.
  return gauge.max > gauge.min ? std::clamp((value - gauge.min) / (gauge.max - gauge.min), 0.0, 1.0) : 0;
}

void Widget::SetCurValue(double value, bool atOnce) {
  VORN_VOID_CALL(value, atOnce);
  SetCurValue(value, atOnce, 0, kGlideSecondsPerBar);
}

void Widget::SetCurValue(double value, bool atOnce, double delay, double secondsPerBar) {
  VORN_VOID_CALL(value, atOnce, delay, secondsPerBar);
  Gauge& gauge = extras().gauge;
  gauge.glideDelay = delay;
  gauge.secondsPerBar = secondsPerBar > 0 ? secondsPerBar : kGlideSecondsPerBar;
  // NaN has to be replaced first, because std::clamp would let it through.
  if (std::isnan(value)) value = gauge.min;
  // The upper bound is raised to min if need be, as std::clamp requires its bounds in order.
  value = std::clamp(value, gauge.min, std::max(gauge.min, gauge.max));
  const bool changed = change(gauge.value, value);
  if (atOnce) {
    change(gauge.drawnValue, value);
  } else if (changed) {
    toolkit.animate(*this);
  }
  // Runs last, when the gauge is up to date, and only for a real change, so a handler that sets
  // the same value again does not set itself off.
  if (changed) run(Trigger::ValueChanged);
}

void Widget::ShowSpecialIcon(bool special) {
  VORN_VOID_CALL(special);
  Ui(name, "Icon")->SetShown(!special);
  Ui(name, "SpecialIcon")->SetShown(special);
}

void Widget::AddLine(int fromColumn, int fromRow, int toColumn, int toRow, Color color) {
  VORN_VOID_CALL(fromColumn, fromRow, toColumn, toRow, color);
  const Point from{1.0 * fromColumn, 1.0 * fromRow}, to{1.0 * toColumn, 1.0 * toRow};
  std::vector<Line>& lines = extras().diagram.lines;
  // A line between the same cells is replaced and moves to the end. The same line with its ends
  // swapped counts as another one.
  std::erase_if(lines, [&](const Line& covered) { return covered.from == from && covered.to == to; });
  lines.push_back({from, to, color});
  touch();
}

void Widget::clearLine() {
  VORN_VOID_CALL();
  extras().diagram.lines.clear();
  touch();
}

// Model views.

void Widget::setBackground(std::string_view model) { toolkit.calls().note(__func__, model); }

void Widget::addBackgroundEffect(std::string_view effect, Vec3 position) {
  toolkit.calls().note(__func__, effect, position.x, position.y, position.z);
}

void Widget::setCameraLookAt(Vec3 eye, Vec3 target) {
  toolkit.calls().note(__func__, eye.x, eye.y, eye.z, target.x, target.y, target.z);
}

void Widget::setCameraFov(double degrees) { toolkit.calls().note(__func__, degrees); }

void Widget::setCameraWidthFov(double degrees) { toolkit.calls().note(__func__, degrees); }

void Widget::setActorPosition(Vec3 position, int slot) {
  toolkit.calls().note(__func__, position.x, position.y, position.z, slot);
}

void Widget::playActorAnim(int animation, int slot) { toolkit.calls().note(__func__, animation, slot); }

void Widget::setRotateSpeed(double degreesPerSecond) {
  VORN_VOID_CALL(degreesPerSecond);
  extras().stage.turnSpeed = degreesPerSecond;
  toolkit.animate(*this);
}

void Widget::stopEffect(int effect, int slot) {
  VORN_VOID_CALL(effect, slot);
  if (actorIn(slot).effect == effect) change(actorIn(slot).effect, 0);
}

Rect Widget::actorRect(const Stage::Actor& actor) const {
  const Stage& stage = extras().stage;
  Point center = rect().center();
  // Anchor 2 is stage.anchors[1]; 0 or a number past the end leaves the actor at the frame's
  // centre.
  if (actor.anchor >= 1 && actor.anchor <= std::ssize(stage.anchors)) {
    const Point anchor = stage.anchors[actor.anchor - 1];
    center = {rect().x + anchor.x, rect().y + anchor.y};
  }
  const double side = stage.portraitSize * actor.scale;
  return {center.x - side / 2, center.y - side / 2, side, side};
}

int Widget::getActorOnScreenPoint(double x, double y) const {
  VORN_CALL(x, y);
  // The map is ordered by slot, so where actors overlap the lowest slot wins.
  for (const auto& [slot, actor] : extras().stage.actors) {
    if (actor.portrait != IconHandle::None && actor.collides && actorRect(actor).contains({x, y}))
      return slot;
  }
  return -1;
}

// Scratch data.

bool Widget::hasSlot(int slot, std::size_t count) const {
  // The cast turns a negative slot into a huge number, so one comparison catches both ends.
  if (static_cast<std::size_t>(slot) < count) return true;
  toolkit.log().error(fmt::format("frame {} has no user-data slot {}", name, slot));
  return false;
}

void Widget::SetClientUserData(int slot, int value) {
  VORN_VOID_CALL(slot, value);
  if (hasSlot(slot, extras().userData.size())) extras().userData[slot] = value;
}

int Widget::GetClientUserData(int slot) const {
  VORN_CALL(slot);
  return hasSlot(slot, extras().userData.size()) ? extras().userData[slot] : 0;
}

void Widget::SetClientUserDataLL(int slot, std::int64_t value) {
  VORN_VOID_CALL(slot, value);
  if (hasSlot(slot, 1)) extras().userDataLL = value;
}

std::int64_t Widget::GetClientUserDataLL(int slot) const {
  VORN_CALL(slot);
  return hasSlot(slot, 1) ? extras().userDataLL : 0;
}

}  // namespace vorn::standin
