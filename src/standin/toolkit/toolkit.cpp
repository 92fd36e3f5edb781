/*
 * Owns the frames in order of creation and drives them: load handlers first, then events, ticks
 * and painting. `runLoadHandlers` gathers the frames with a layer or an update handler, so it has
 * to come after the layout is built. A change of visibility only marks the shown lists as stale,
 * and the next tick or request for the layers rebuilds them together. Other parts hold plain
 * pointers to frames, which stay valid because nothing here removes a frame before the toolkit
 * itself goes.
 */
#include "standin/toolkit/toolkit.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "standin/toolkit/input.h"
#include "standin/toolkit/paint_layer.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {
namespace {

// Keeps a sum of steps from falling just short of a period.
constexpr double kTimeTolerance = 1e-9;

void KeepShown(const std::vector<Widget*>& all, std::vector<Widget*>& shown) {
  shown.clear();
  std::ranges::copy_if(all, std::back_inserter(shown), &Widget::shown);
}

void AddOnce(std::vector<Widget*>& list, Widget& widget) {
  if (std::ranges::find(list, &widget) == list.end()) list.push_back(&widget);
}

}  // namespace

Toolkit::Toolkit(Size screen, Metrics& metrics, Log& log, CallLog& calls)
    : screen_(screen),
      window_{0, 0, screen.w, screen.h},
      metrics_(metrics),
      log_(log),
      calls_(calls),
      input_(std::make_unique<Input>(*this)),
      inert_(std::make_unique<Widget>(*this, "", nullptr)) {
  // The root must go in first, since `root()` is the front of this list. The inert frame is kept
  // out of the list, so it is neither loaded, ticked nor painted.
  widgets_.push_back(std::make_unique<Widget>(*this, "", nullptr));
  root().placement.size = screen;
  inert_->visible = false;
}

Toolkit::~Toolkit() = default;

void Toolkit::SetLayoutFrameToGlobal(std::string_view name) {
  VORN_VOID_CALL(name);
  ToGlobal_TmpVar = find(name);
}

Frame* Toolkit::reportMissingFrame(std::string_view name) {
  VORN_OBJECT_CALL(name);
  log_.error(fmt::format("there is no frame named \"{}\"", name));
  // The caller gets a hidden frame instead of null, so it can go on calling methods on the result.
  return inert_.get();
}

void Toolkit::reportLayoutFault(const Frame& frame, std::string_view fault) {
  const std::string& name = static_cast<const Widget&>(frame).name;
  if (!calls_.note(__func__, name)) log_.error(fmt::format("the frame \"{}\" {}", name, fault));
}

void Toolkit::frameShow(Frame* frame) {
  if (!calls_.note(__func__, static_cast<Widget*>(frame)->name)) frame->Show();
}

void Toolkit::frameHide(Frame* frame) {
  if (!calls_.note(__func__, static_cast<Widget*>(frame)->name)) frame->Hide();
}

void Toolkit::setCurEditBox(Frame* editBox) {
  if (!calls_.note(__func__, editBox ? static_cast<Widget*>(editBox)->name : ""))
    input_->focus(static_cast<Widget*>(editBox));
}

void Toolkit::UIBeginDrag(std::string_view frame, double dx, double dy, DragMode mode) {
  VORN_VOID_CALL(frame, dx, dy, mode);
  auto* dragged = static_cast<Widget*>(Ui(frame));
  // Beginning again replaces the frame's earlier drag, so that two offsets don't compete for it.
  std::erase_if(drags_, [dragged](const Drag& drag) { return drag.frame == dragged; });
  drags_.push_back({dragged, {dx, dy}, mode});
  // Placed before it is shown, so it doesn't appear at its old position first.
  followCursor();
  dragged->Show();
}

void Toolkit::UIEndDrag(std::string_view frame) {
  VORN_VOID_CALL(frame);
  std::erase_if(drags_, [frame](const Drag& drag) { return drag.frame->name == frame; });
  Ui(frame)->Hide();
}

void Toolkit::followCursor() {
  for (const auto& [frame, offset, mode] : drags_) {
    Point at{input_->cursor().x + offset.x, input_->cursor().y + offset.y};
    // A tip is kept within the right and top edges. On a screen 1000 wide, a tip 200 wide that
    // would start at 900 starts at 800.
    if (mode == DragMode::Tip) at = {std::min(at.x, screen_.w - frame->GetWidth()), std::max(at.y, 0.0)};
    frame->SetPoint(mode == DragMode::Tip ? Anchor::TopLeft : Anchor::Center, &root(), Anchor::TopLeft, at.x,
                    at.y);
  }
}

double Toolkit::GetCursorPosX() const {
  VORN_CALL();
  return input_->cursor().x;
}

double Toolkit::GetCursorPosY() const {
  VORN_CALL();
  return input_->cursor().y;
}

Frame* Toolkit::GetTopModalFrame() const {
  VORN_CALL();
  const Widget* modal = nullptr;
  // Layers come back to front, so the last modal frame found is the topmost; without one the
  // result is null.
  for (const Widget* layer : const_cast<Toolkit*>(this)->layers()) {
    modal = LastPaintedWith(&Widget::modal, *layer, modal);
  }
  return const_cast<Widget*>(modal);
}

IconHandle Toolkit::putIcon(std::string_view key, Icon icon) {
  if (const IconHandle* known = FindIn(iconsByKey_, key)) {
    // Handles count from 1, so handle 1 is entry 0. A known key keeps its handle, and frames that
    // use it show the new picture.
    Icon& kept = icons_[static_cast<int>(*known) - 1];
    if (kept != icon) invalidate();
    kept = std::move(icon);
    return *known;
  }
  // A deque doesn't move its elements when it grows at the end, so pointers given out by `icon`
  // stay valid.
  icons_.push_back(std::move(icon));
  return iconsByKey_.emplace(key, static_cast<IconHandle>(icons_.size())).first->second;
}

const Icon* Toolkit::icon(IconHandle handle) const {
  // A handle of 0 wraps round to the largest index and fails the bound below, which gives null.
  const std::size_t index = static_cast<std::size_t>(handle) - 1;
  return index < icons_.size() ? &icons_[index] : nullptr;
}

void Toolkit::setPortrait(Frame* view, int slot, IconHandle portrait) {
  static_cast<Widget*>(view)->setPortrait(slot, portrait);
}

void Toolkit::setBackdrop(Backdrop* backdrop) {
  backdrop_ = backdrop;
  invalidate();
}

void Toolkit::setWindow(const Rect& window) {
  if (std::exchange(window_, window) != window) invalidate();
}

void Toolkit::runLoadHandlers() {
  // The lists are complete before the first load handler runs, because a handler may show frames
  // or ask for the layers.
  for (const auto& widget : widgets_) {
    if (widget->layer) layered_.push_back(widget.get());
    if (widget->has(Trigger::Update)) updating_.push_back(widget.get());
  }
  shownListsStale_ = true;
  for (const auto& widget : widgets_) widget->run(Trigger::Load);
}

void Toolkit::deliver(EventId event) {
  // By index, since a handler may subscribe another frame.
  const std::vector<Widget*>& subscribers = subscribers_[event];
  // The size is read afresh at each step, so a frame that subscribes to this event meanwhile is
  // handed it too.
  for (std::size_t i = 0; i < subscribers.size(); ++i) subscribers[i]->run(Trigger::Event, {.event = event});
}

void Toolkit::tick(double seconds) {
  input_->tick(seconds);
  refreshShownLists();
  for (Widget* widget : shownAnimated_) widget->animate(seconds);
  // By index, since a handler that asks for the layers can cause this list to be rebuilt during
  // the loop.
  for (std::size_t i = 0; i < shownUpdating_.size(); ++i) {
    Widget& widget = *shownUpdating_[i];
    widget.sinceUpdate += seconds;
    // A long tick is split into whole periods: 1.2 seconds at a period of 0.5 give two updates and
    // leave 0.2 for later. A handler that hides its own frame ends the loop.
    while (widget.sinceUpdate + kTimeTolerance >= widget.updatePeriod && widget.shown()) {
      widget.sinceUpdate -= widget.updatePeriod;
      widget.run(Trigger::Update, {.seconds = widget.updatePeriod});
    }
  }
}

void Toolkit::checkStyles() {
  for (const Widget* widget : retextured_) {
    const Widget::Look& look = widget->look;
    // The texture is judged as it is now, so one that was set and replaced between two checks
    // isn't reported.
    if (look.texture.empty() || metrics_.hasStyle(look.texture, look.region)) continue;
    const std::string region = look.region ? fmt::format("@{},{}", look.region->x, look.region->y) : "";
    log_.error(fmt::format("the skin has no style \"{}{}\" for {}", look.texture, region, widget->name));
  }
  retextured_.clear();
}

void Toolkit::paint(Canvas& canvas) {
  // The backdrop may fill the whole window; `PaintLayer` narrows the clip to the screen
  // afterwards.
  canvas.setClip(window_);
  if (backdrop_) backdrop_->paint(canvas);
  const Widget* dimmer = nullptr;
  // A pass of its own, since the topmost dimming frame must be known before the first layer is
  // painted.
  for (const Widget* layer : layers()) dimmer = LastPaintedWith(&Widget::dim, *layer, dimmer);
  for (const Widget* layer : layers()) PaintLayer(*layer, canvas, dimmer);
  dirty_ = false;
}

Widget& Toolkit::create(std::string name, Widget& parent) {
  Widget& widget = *widgets_.emplace_back(std::make_unique<Widget>(*this, std::move(name), &parent));
  parent.children.push_back(&widget);
  // The key is a view of the widget's own name, so that name must not change afterwards. Of two
  // frames with the same name, the first stays listed.
  if (!widget.name.empty()) byName_.emplace(widget.name, &widget);
  return widget;
}

Widget* Toolkit::find(std::string_view name) const { return ValueIn(byName_, name); }

const std::vector<Widget*>& Toolkit::layers() {
  refreshShownLists();
  return shownLayered_;
}

void Toolkit::visibilityChanged(Widget& widget) {
  // The count only rises, so within a layer the frame shown last comes to the front.
  if (widget.visible) widget.showOrder = ++showCount_;
  shownListsStale_ = true;
  // A box may have become visible through a frame around it, so the boxes within this one are
  // checked. If several are shown, the last in the list ends up with the focus, unless a handler
  // moves it.
  for (Widget* editBox : selfFocusing_) {
    if (editBox->isWithin(widget) && editBox->shown()) input_->focus(editBox);
  }
}

void Toolkit::subscribe(Widget& widget, EventId event) {
  // Without a handler the event would have nothing to run, so the frame is logged instead of
  // listed.
  if (widget.has(Trigger::Event)) return AddOnce(subscribers_[event], widget);
  log_.error(fmt::format("frame {} registers an event, but its layout binds no event handler", widget.name));
}

void Toolkit::animate(Widget& widget) {
  AddOnce(animated_, widget);
  shownListsStale_ = true;
}

void Toolkit::refreshShownLists() {
  if (!std::exchange(shownListsStale_, false)) return;
  KeepShown(updating_, shownUpdating_);
  KeepShown(animated_, shownAnimated_);
  KeepShown(layered_, shownLayered_);
  // The layer decides first and the order of showing second: a frame on layer 2 covers one on
  // layer 1 that was shown later. Ties keep the order of creation.
  std::ranges::stable_sort(shownLayered_, {},
                           [](const Widget* widget) { return std::pair(widget->layer, widget->showOrder); });
}

}  // namespace vorn::standin
