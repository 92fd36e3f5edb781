// The pointer and the keyboard, turned into the frames' handlers. Points are in design units.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/registry.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Toolkit;
class Widget;

// The keys that a keyboard can give: a letter in capitals, a digit, F1 to F12, or a name such as `Enter`.
bool IsKeyName(std::string_view name);

class Input {
 public:
  explicit Input(Toolkit& toolkit) : toolkit_(toolkit) {}

  void press(Point at, MouseButton button = MouseButton::Left, bool shift = false);
  void move(Point to);
  void release(MouseButton button);
  void wheel(double notches);  // positive towards the end of a list
  void tick(double seconds);

  Point cursor() const { return cursor_; }
  std::optional<MouseButton> heldButton() const;
  Widget* pressed() const { return press_ && !press_->dragged ? press_->target : nullptr; }
  Widget* hovered() const { return hovered_; }
  void forgetPress(const Widget& widget);
  // Told of every press, before any frame.
  void observePresses(std::function<void(Point)> observer) { pressObserver_ = std::move(observer); }

  // The frame that a touch here would go to; null for the backdrop.
  Widget* targetAt(Point point) const;
  // Scrolls and swipes until the frame can be seen, and answers a point at which a touch reaches it.
  std::optional<Point> reach(Widget& widget);

  // The focused edit box.
  Widget* focused() const { return focused_; }
  std::optional<Rect> focusedRect() const;
  void focus(Widget* editBox);
  void insertText(std::string_view text);  // typed or pasted
  void compose(std::string_view text);     // what the input method is still working on
  // True when the focused edit box took the key: "Enter", "Escape", "Backspace", "Delete", "Left", "Right",
  // "Home", "End", "Up", "Down", "Tab" and the keys that type.
  bool editKey(std::string_view name);
  // Lets go of a focus or hover on a frame that is no longer shown.
  void dropHidden();

 private:
  struct Press {
    Widget* target = nullptr;
    bool onBackdrop = false;
    Mouse mouse;
    Point origin;
    double seconds = 0;
    bool dragged = false;
    Widget* scrolling = nullptr;
    Point scrollOrigin;
  };

  Rect screenRect() const;
  bool onScreen(Point point) const;
  bool inWindow(Point point) const;
  void hover(Widget* widget);
  void dragPress();
  void click(Widget& widget, const HandlerContext& context);

  Toolkit& toolkit_;
  Point cursor_{-1, -1};
  std::optional<Press> press_;
  Widget* hovered_ = nullptr;
  Widget* focused_ = nullptr;
  std::function<void(Point)> pressObserver_;
};

}  // namespace vorn::standin
