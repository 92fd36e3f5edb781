// The stand-in's frames: it owns them, ticks them, hands them events and paints them.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/registry.h"
#include "host/ui_frame_mgr.h"
#include "standin/call_log.h"
#include "standin/log.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Input;
class Widget;

// What lies behind every frame and takes the touches that none of them wants: the world.
class Backdrop {
 public:
  virtual ~Backdrop() = default;

  virtual void paint(Canvas& canvas) = 0;
  virtual void press(Point at, const Mouse& mouse) = 0;
  virtual void drag(Point to) = 0;
  virtual void release(Point at, bool dragged) = 0;
  virtual void wheel(double notches) = 0;
};

class Toolkit final : public IUIFrameMgr {
 public:
  Toolkit(Size screen, Metrics& metrics, Log& log, CallLog& calls);
  ~Toolkit() override;

  void SetLayoutFrameToGlobal(std::string_view name) override;
  Frame* reportMissingFrame(std::string_view name) override;
  void reportLayoutFault(const Frame& frame, std::string_view fault) override;
  void frameShow(Frame* frame) override;
  void frameHide(Frame* frame) override;
  void setCurEditBox(Frame* editBox) override;
  void ForceUpdateFramePos() override { VORN_VOID_CALL(); }  // geometry is always up to date
  void UIBeginDrag(std::string_view frame, double dx, double dy, DragMode mode) override;
  void UIEndDrag(std::string_view frame) override;
  double GetScreenScaleY() const override {
    VORN_CALL();
    return 1;
  }  // text is measured in design units too
  double GetScreenWidth() const override {
    VORN_CALL();
    return screen_.w;
  }
  double GetScreenHeight() const override {
    VORN_CALL();
    return screen_.h;
  }
  double GetCursorPosX() const override;
  double GetCursorPosY() const override;
  Frame* GetTopModalFrame() const override;

  // For the services.
  // The handle of the picture that is kept under this key, which `icon` now replaces.
  IconHandle putIcon(std::string_view key, Icon icon);
  const Icon* icon(IconHandle handle) const;
  // Stands a portrait in a slot of a model view; `IconHandle::None` empties the slot.
  void setPortrait(Frame* view, int slot, IconHandle portrait);
  void setBackdrop(Backdrop* backdrop);
  void invalidate() { dirty_ = true; }
  // The whole window in design units: the screen, and the bars that a window of another shape has beside
  // it. The backdrop is drawn and touched all over it; the frames keep to the screen.
  Rect window() const { return window_; }
  void setWindow(const Rect& window);

  // For the machine and the window.
  Size screen() const { return screen_; }
  Input& input() { return *input_; }
  void runLoadHandlers();
  void deliver(EventId event);
  void tick(double seconds);
  void checkStyles();  // logs each texture that was set and has no style
  bool dirty() const { return dirty_; }
  void paint(Canvas& canvas);

  // For the layout loader, the widgets and the input.
  Widget& create(std::string name, Widget& parent);  // an empty name is not listed
  Widget* find(std::string_view name) const;
  Widget& root() { return *widgets_.front(); }
  const std::vector<std::unique_ptr<Widget>>& widgets() const { return widgets_; }
  const std::vector<Widget*>& layers();  // the shown frames that have a layer, back to front
  Backdrop* backdrop() const { return backdrop_; }
  Metrics& metrics() { return metrics_; }
  Log& log() { return log_; }
  CallLog& calls() const { return calls_; }
  unsigned geometryEpoch() const { return geometryEpoch_; }
  void geometryChanged() { ++geometryEpoch_; }
  void visibilityChanged(Widget& widget);
  void textureChanged(Widget& widget) { retextured_.push_back(&widget); }
  void subscribe(Widget& widget, EventId event);
  void animate(Widget& widget);
  void focusWhenShown(Widget& editBox) { selfFocusing_.push_back(&editBox); }
  void setCallbacks(const Registry& registry) { callbacks_ = &registry; }
  const Registry& callbacks() const { return *callbacks_; }
  void followCursor();

 private:
  struct Drag {
    Widget* frame;
    Point offset;
    DragMode mode;
  };

  void refreshShownLists();

  Size screen_;
  Rect window_;
  Metrics& metrics_;
  Log& log_;
  CallLog& calls_;
  std::unique_ptr<Input> input_;
  Backdrop* backdrop_ = nullptr;
  const Registry* callbacks_ = nullptr;
  std::vector<Drag> drags_;
  std::vector<Widget*> selfFocusing_;

  std::vector<std::unique_ptr<Widget>> widgets_;  // the root first, and parents before their children
  std::unique_ptr<Widget> inert_;
  std::unordered_map<std::string_view, Widget*> byName_;
  std::array<std::vector<Widget*>, kEventCount> subscribers_;
  std::deque<Icon> icons_;
  NameMap<IconHandle> iconsByKey_;

  // Each "shown" list is its neighbour's visible part, so a tick costs nothing for hidden frames.
  std::vector<Widget*> layered_, shownLayered_;
  std::vector<Widget*> updating_, shownUpdating_;
  std::vector<Widget*> animated_, shownAnimated_;
  bool shownListsStale_ = true;
  std::vector<Widget*> retextured_;

  unsigned geometryEpoch_ = 1;
  unsigned showCount_ = 0;
  bool dirty_ = true;
};

}  // namespace vorn::standin
