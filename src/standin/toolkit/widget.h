// The stand-in's frame. Its state is open to the rest of the toolkit: the loader fills it, the input and
// the painter read it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>

#include "host/frame.h"
#include "host/registry.h"
#include "standin/call_log.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

// A declaration is enough, as Widget holds just a reference and the bodies here reach the toolkit
// through methods defined elsewhere, such as touch().
class Toolkit;

// Decides which parts of a Widget apply: plane() answers only for Scroll, and isButton() takes
// both Button and Check.
enum class Kind { Frame, Texture, Text, Button, Check, Edit, Slider, Bar, Scroll, ModelView, Lines, List };

// The values serve as indexes into Widget::handlers, so they must run from zero without gaps.
enum class Trigger {
  Load,
  Show,
  Hide,
  Event,
  Update,
  Click,
  MouseDown,
  MouseUp,
  MouseDownUpdate,
  MouseEnter,
  MouseLeave,
  MouseMove,
  MouseWheel,
  FocusGained,
  FocusLost,
  EnterPressed,
  EscapePressed,
  ValueChanged,
  // Has to stay last, because it sizes the handler array.
  Count
};

// The state of the nearest button in which a frame is drawn.
enum class When { Always, Checked, Unchecked, Pressed, Hovered };

// One class serves every kind of frame, so a setter works on whatever kind it is called for. Code
// that writes the open fields directly bypasses change() and moved(), and has to report redraws
// and new geometry to the toolkit itself.
class Widget final : public LayoutFrame {
 public:
  // Distances inwards from the parent's sides; a negative one reaches beyond the parent.
  struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;
  };

  // The order of the members matters: resolveRect() unpacks them by position and SetPoint() fills
  // them by position.
  struct Placement {
    Anchor point = Anchor::TopLeft;
    std::optional<Anchor> relativePoint;  // none: the same point
    const Widget* relative = nullptr;     // null: the parent
    Point offset;
    Size size;
    std::optional<Margins> fill;  // in place of all the above
  };

  // The texture and the icon exclude each other: SetTexture() and SetTextureHuires() each clear
  // what the other sets.
  struct Look {
    std::string texture;
    std::optional<TexRect> region;
    IconHandle icon = IconHandle::None;
    Color tint = kWhite;
    double alpha = 1;
    double angle = 0;
    bool gray = false;
    bool glow = false;
    When when = When::Always;
  };

  // For a password field the text is the plain password, which GetPassWord() returns; only
  // displayedText() masks it.
  struct Label {
    std::string text;
    Font font{.lineHeight = 0};  // 0 follows the size
    Color color{255, 244, 220};
    Align align = Align::Start;
    Align valign = Align::Center;
    bool wrap = false;
    int firstLine = 0;
  };

  struct Editor {
    std::string hint;
    std::string composition;
    std::size_t caret = 0;
    int maxLength = 256;  // characters
    double padding = 12;
    bool password = false;
    std::deque<std::string> history;  // newest first
    int recalled = -1;
  };

  // The value changes at once, while drawnValue may trail behind it until animate() has brought it
  // there.
  struct Gauge {
    double glideDelay = 0;  // seconds
    // The time for the full range from min to max, not for the distance at hand. It must stay
    // above zero, because animate() divides by it.
    double secondsPerBar = 1;
    double min = 0, max = 1, step = 0, value = 0;
    double drawnValue = 0;
    std::string bar = "bar.green", thumb = "thumb";
    double thumbSize = 36;
    bool vertical = false;
  };

  struct Scroller {
    bool alongX = false, alongY = true;
    // When not zero, takes the place of the plane's size as the limit of scrolling: 120 allows x
    // from 0 to 120, and -120 allows -120 to 0.
    double swipe = 0;
  };

  struct Animation {
    double interval = 0;  // seconds; 0 when there is none
    double elapsed = 0;
    bool loop = false;

    // An elapsed time of 0.25 at an interval of 0.1 is frame 2. The number is not wrapped, so in a
    // loop it goes on growing past the frames of one run.
    int frame() const { return interval > 0 ? static_cast<int>(elapsed / interval) : -1; }
    // A single run shows frames 0 to 7, so at an interval of 0.1 it is over after about 0.8
    // seconds. A loop is never over.
    bool over() const { return !loop && frame() >= kFramesOfOneRun; }
    static constexpr int kFramesOfOneRun = 8;
  };

  struct Stage {
    struct Actor {
      IconHandle portrait = IconHandle::None;
      double scale = 1;
      int anchor = 0;  // from 1; 0 is the centre
      // Read by getActorOnScreenPoint() alone; an actor that does not collide keeps its place but
      // cannot be hit.
      bool collides = true;
      // One effect at a time; 0 means none.
      int effect = 0;
    };
    std::map<int, Actor> actors;  // by slot
    // Measured from the frame's top left corner, so they move along with it.
    std::vector<Point> anchors;
    double portraitSize = 200;
    double turn = 0, turnSpeed = 0;
  };

  struct Diagram {
    Point origin, cell;
    std::vector<Line> lines;  // between cells
  };

  // A zero way means that no slide is under way. Both members shrink together as slideFor() takes
  // its steps.
  struct Slide {
    Point way;  // what is left of it
    double seconds = 0;
  };

  // A list's children are its groups, and a group's children its heading and then its rows.
  struct Listing {
    struct Group {
      bool open = true;
      std::vector<bool> listed;  // by row
    };
    std::map<int, Group> groups;
    std::string filter;
    double viewPos = 0, totalHeight = 0;
  };

  // What only a few frames need, made on first use.
  struct Extras {
    Editor editor;
    Gauge gauge;
    Scroller scroller;
    Animation animation;
    Stage stage;
    Diagram diagram;
    Slide slide;
    Listing listing;
    // Naming one is enough to make the frame interactive, even without a mouse handler.
    std::string scrollBar;  // the slider that the wheel moves
    std::deque<std::size_t> paragraphLengths;
    std::string clientString;
    // Slots 0 to 2. The 64-bit value below is kept apart from these and has slot 0 only.
    std::array<int, 3> userData{};
    std::int64_t userDataLL = 0;
  };

  Widget(Toolkit& owner, std::string frameName, Widget* parentFrame);
  ~Widget() override;

  Toolkit& toolkit;
  // May be empty; namedParent() passes over such frames when it looks for a parent to report.
  const std::string name;
  // Null for the root alone, which Show() and Hide() therefore leave as it is.
  Widget* const parent;
  // Plain pointers that own nothing. The order counts: the first child of a scroll box is its
  // plane, the part that scrolls.
  std::vector<Widget*> children;
  Kind kind = Kind::Frame;
  bool visible = true;  // its own flag
  bool enabled = true;
  bool checked = false;
  bool flips = true;
  bool modal = false, dim = false, solid = false, clips = false;
  bool takesTouches = true;
  // A frame that has one escapes the clipping of its ancestors in visibleRect().
  std::optional<int> layer;
  unsigned showOrder = 0;
  int clientId = 0;
  double updatePeriod = 0.05;
  double sinceUpdate = 0;
  Placement placement;
  Look look;
  Label label;
  // Null where there is no handler, which run() passes over. The handlers are not owned and must
  // outlive the frame.
  std::array<const Handler*, static_cast<int>(Trigger::Count)> handlers{};

  // On a widget that is not const even a read picks this overload and allocates the extras. The
  // const one answers with shared defaults and allocates nothing.
  Extras& extras();
  const Extras& extras() const;

  bool has(Trigger trigger) const { return handlers[static_cast<int>(trigger)]; }
  void run(Trigger trigger, HandlerContext context = {});
  void touch() const;  // asks for a redraw, if it can be seen
  void animate(double seconds);

  // Refers to the cached rectangle, which the next resolution overwrites, so take a copy if the
  // old one is needed after a move.
  const Rect& rect() const;
  Rect visibleRect() const;  // what its ancestors leave of it
  bool isButton() const { return kind == Kind::Button || kind == Kind::Check; }
  bool isInteractive() const;
  bool isWithin(const Widget& ancestor) const;  // or is it
  Font font() const;
  std::string displayedText() const;  // a password comes out masked
  double gaugeShare(double value) const;
  Rect actorRect(const Stage::Actor& actor) const;

  // Scroll boxes.
  Widget* plane() const { return kind == Kind::Scroll && !children.empty() ? children.front() : nullptr; }
  Point scrollOffset() const;
  void scrollTo(Point offset);

  const std::string& GetName() const override {
    VORN_CALL();
    return name;
  }
  Frame* GetParentFrame() const override;
  const std::string& GetParent() const override {
    VORN_CALL();
    return namedParent().name;
  }
  void setUpdateTime(double seconds) override;
  void RegisterEvent(EventId event) override;

  void Show() override;
  void Hide() override;
  bool IsShown() const override;
  // As the two above, for the stand-in's own use, which a script's answers leave alone.
  bool shown() const;
  Widget& namedParent() const;

  void SetPoint(Anchor point, const Frame* relative, Anchor relativePoint, double x, double y) override;
  void SetSize(double width, double height) override;
  // A filled frame takes its width from the parent and leaves placement.size unused, so only then
  // is the layout resolved.
  double GetWidth() const override {
    VORN_CALL();
    return placement.fill ? rect().w : placement.size.w;
  }
  double GetHeight() const override {
    VORN_CALL();
    return placement.fill ? rect().h : placement.size.h;
  }
  double GetRealLeft() const override {
    VORN_CALL();
    return rect().x;
  }
  double GetRealTop() const override {
    VORN_CALL();
    return rect().y;
  }
  double GetRealRight() const override {
    VORN_CALL();
    return rect().right();
  }
  double GetRealBottom() const override {
    VORN_CALL();
    return rect().bottom();
  }
  void MoveFrame(Anchor towards, double seconds, double distance) override;
  // Drops the rest of the way, so the frame stays where the slide has brought it.
  void EndMoveFrame() override {
    VORN_VOID_CALL();
    extras().slide = {};
  }

  using LayoutFrame::SetText;
  void SetText(std::string_view text) override;
  const std::string& GetText() const override {
    VORN_CALL();
    return label.text;
  }
  void SetTextColor(Color color) override {
    VORN_VOID_CALL(color);
    change(label.color, color);
  }
  void Clear() override {
    VORN_VOID_CALL();
    SetText("");
  }
  int GetTextLines() const override;
  double GetTextExtentWidth(std::string_view text) const override;

  void AddText(std::string_view text, Color base) override;
  void clearHistory() override;
  int GetAccurateViewLines() const override;
  int GetStartDispPos() const override {
    VORN_CALL();
    return label.firstLine;
  }
  void SetDispPos(int line) override;

  void SetDefaultText(std::string_view text) override {
    VORN_VOID_CALL(text);
    change(extras().editor.hint, text);
  }
  const std::string& GetDefaultText() const override {
    VORN_CALL();
    return extras().editor.hint;
  }
  const std::string& GetPassWord() const override {
    VORN_CALL();
    return label.text;
  }
  void AddStringToHistory(std::string_view text) override;

  void SetTexture(std::string_view path) override;
  void SetTextureHuires(IconHandle icon) override;
  void SetTexUV(const TexRect& region) override;
  void SetColor(Color tint) override {
    VORN_VOID_CALL(tint);
    change(look.tint, tint);
  }
  void SetGray(bool gray) override {
    VORN_VOID_CALL(gray);
    change(look.gray, gray);
  }
  void SetBlendAlpha(double alpha) override {
    VORN_VOID_CALL(alpha);
    change(look.alpha, alpha);
  }
  double GetBlendAlpha() const override {
    VORN_CALL();
    return look.alpha;
  }
  void SetAngle(double degrees) override {
    VORN_VOID_CALL(degrees);
    change(look.angle, degrees);
  }
  double GetAngle() const override {
    VORN_CALL();
    return look.angle;
  }
  void SetUVAnimation(int intervalMs, bool loop) override;
  void setMask(std::string_view path) override {
    VORN_VOID_CALL(path);
  }  // every overlay is drawn as the same shimmer
  void SetOverlay(bool on) override {
    VORN_VOID_CALL(on);
    change(look.glow, on);
  }

  void Enable() override {
    VORN_VOID_CALL();
    change(enabled, true);
  }
  void Disable() override {
    VORN_VOID_CALL();
    change(enabled, false);
  }
  void SetChecked(bool on) override {
    VORN_VOID_CALL(on);
    change(checked, on);
  }
  bool IsChecked() const override {
    VORN_CALL();
    return checked;
  }
  void ClearPushState() override;

  void SetValue(double value) override {
    VORN_VOID_CALL(value);
    SetCurValue(value, true);
  }
  void SetCurValue(double value, bool atOnce) override;
  void SetCurValue(double value, bool atOnce, double delay, double secondsPerBar) override;
  void ShowSpecialIcon(bool special) override;
  double GetValue() const override {
    VORN_CALL();
    return extras().gauge.value;
  }
  // The current value is not clamped here but by the next SetCurValue(), so set the range before
  // the value.
  void SetMinValue(double value) override {
    VORN_VOID_CALL(value);
    change(extras().gauge.min, value);
  }
  void SetMaxValue(double value) override {
    VORN_VOID_CALL(value);
    change(extras().gauge.max, value);
  }
  double GetMaxValue() const override {
    VORN_CALL();
    return extras().gauge.max;
  }
  void SetValueStep(double step) override {
    VORN_VOID_CALL(step);
    extras().gauge.step = step;
  }

  // The other axis is passed on as the bounded offset, so a y that was out of bounds is stored as
  // its nearest valid value.
  void setCurOffsetX(double offset) override {
    VORN_VOID_CALL(offset);
    scrollTo({offset, scrollOffset().y});
  }
  void setCurOffsety(double offset) override {
    VORN_VOID_CALL(offset);
    scrollTo({scrollOffset().x, offset});
  }
  void resetOffsetPos() override {
    VORN_VOID_CALL();
    scrollTo({});
  }
  void setDealMsg(bool on) override {
    VORN_VOID_CALL(on);
    takesTouches = on;
  }
  double getCanMoveTopDistance() const override {
    VORN_CALL();
    return -scrollOffset().y;
  }
  double getCanMoveLeftDistance() const override {
    VORN_CALL();
    return -scrollOffset().x;
  }
  // Offsets run from 0 downwards. With a box 300 high, a plane of 500 and an offset of -50, the
  // lowest offset is -200, which leaves 50 towards the top and 150 towards the bottom.
  double getCanMoveBottomDistance() const override {
    VORN_CALL();
    return scrollOffset().y - lowestOffset().y;
  }
  double getCanMoveRightDistance() const override {
    VORN_CALL();
    return scrollOffset().x - lowestOffset().x;
  }

  void Resize(int group, int count) override;
  Frame* GetItemFrame(int group, int row) const override;
  bool IsGroupOpen(int group) const override;
  void ToggleGroupOpen(int group) override;
  void SetFilterFunc(std::string_view callback) override {
    VORN_VOID_CALL(callback);
    extras().listing.filter = callback;
  }
  void SetViewPos(double position) override;
  double GetTotalHeight() const override {
    VORN_CALL();
    return extras().listing.totalHeight;
  }

  void AddLine(int fromColumn, int fromRow, int toColumn, int toRow, Color color) override;
  void clearLine() override;

  // A portrait has no scene, camera or skeleton, so these are only noted.
  void setBackground(std::string_view model) override;
  void addBackgroundEffect(std::string_view effect, Vec3 position) override;
  void setCameraLookAt(Vec3 eye, Vec3 target) override;
  void setCameraFov(double degrees) override;
  void setCameraWidthFov(double degrees) override;
  void setActorPosition(Vec3 position, int slot) override;
  void playActorAnim(int animation, int slot) override;

  void setRotateAngle(double degrees) override {
    VORN_VOID_CALL(degrees);
    change(extras().stage.turn, degrees);
  }
  void setRotateSpeed(double degreesPerSecond) override;
  // Only y counts, as a portrait is a square with a single scale.
  void setActorScale(Vec3 scale, int slot) override {
    VORN_VOID_CALL(scale, slot);
    change(actorIn(slot).scale, scale.y);
  }
  void setActorCollide(bool collides, int slot) override {
    VORN_VOID_CALL(collides, slot);
    // Assigned without change(), because it affects hits and not the picture.
    actorIn(slot).collides = collides;
  }
  void bindActorToAnchor(int anchor, int slot) override {
    VORN_VOID_CALL(anchor, slot);
    change(actorIn(slot).anchor, anchor);
  }
  // Replaces whatever effect the actor had; stopEffect() later clears it only if it is given the
  // same number.
  void playEffect(int effect, int slot) override {
    VORN_VOID_CALL(effect, slot);
    change(actorIn(slot).effect, effect);
  }
  void stopEffect(int effect, int slot) override;
  int getActorOnScreenPoint(double x, double y) const override;
  // Until an actor has a portrait, getActorOnScreenPoint() passes over it.
  void setPortrait(int slot, IconHandle portrait) { change(actorIn(slot).portrait, portrait); }

  void SetClientID(int id) override {
    VORN_VOID_CALL(id);
    clientId = id;
  }
  int GetClientID() const override {
    VORN_CALL();
    return clientId;
  }
  void SetClientString(std::string_view text) override {
    VORN_VOID_CALL(text);
    extras().clientString = text;
  }
  const std::string& GetClientString() const override {
    VORN_CALL();
    return extras().clientString;
  }
  void SetClientUserData(int slot, int value) override;
  int GetClientUserData(int slot) const override;
  void SetClientUserDataLL(int slot, std::int64_t value) override;
  std::int64_t GetClientUserDataLL(int slot) const override;

 private:
  CallLog& calls() const;
  // Setting what is already set causes no redraw.
  template <class Field, class New>
  bool change(Field& field, const New& value) {
    // The result tells the caller whether to go on with what a real change calls for, such as
    // moved() or a ValueChanged handler. The comparison must come before the assignment.
    if (field == value) return false;
    field = value;
    touch();
    return true;
  }

  Rect resolveRect() const;
  void dropFill();
  void moved() const;
  void slideFor(double seconds);
  void arrangeList();
  Point lowestOffset() const;
  bool hasSlot(int slot, std::size_t count) const;
  // An unknown slot gets a default actor on first use, so the setters need no earlier call to
  // create one.
  Stage::Actor& actorIn(int slot) { return extras().stage.actors[slot]; }

  std::unique_ptr<Extras> extras_;
  // Mutable because rect() is const yet refreshes the cache; rectEpoch_ is the geometry epoch that
  // this rectangle belongs to.
  mutable Rect rect_;
  mutable unsigned rectEpoch_ = 0;
};

}  // namespace vorn::standin
