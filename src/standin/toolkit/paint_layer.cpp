/*
 * Walks a tree of frames depth first and draws them parents before children, so that later
 * siblings cover earlier ones. The clip, the opacity and the state of the enclosing button go down
 * the walk in a record passed by value, so what one branch changes can't reach the next. The
 * canvas has a clip of its own, which has to match that record and is put back after a clipping
 * frame. The search for the last flagged frame follows the same order and skips the same hidden or
 * layered children.
 */
#include "standin/toolkit/paint_layer.h"

#include <cmath>
#include <numbers>

#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/utf8.h"
#include "standin/toolkit/widget.h"

namespace vorn::standin {
namespace {

constexpr double kHintAlpha = 0.5;
constexpr double kDisabledTextAlpha = 0.65;
constexpr double kScrollMarkWidth = 5;

// What a frame takes over from its ancestors.
struct Inherited {
  Rect clip;
  double alpha = 1;
  // The nearest button at or above the frame; its pose and disabled state hold for the pictures
  // and texts inside it.
  const Widget* button = nullptr;
  Pose pose = Pose::Normal;
  bool disabled = false;
};

class Painter {
 public:
  Painter(Toolkit& toolkit, Canvas& canvas, const Widget* dimmer)
      : toolkit_(toolkit), canvas_(canvas), dimmer_(dimmer) {}

  void paint(const Widget& widget, Inherited from) {
    // Opacity multiplies down the tree: a frame at 0.5 inside a parent at 0.5 is drawn at 0.25.
    from.alpha *= std::clamp(widget.look.alpha, 0.0, 1.0);
    // This comes before the `isDue` test, so that a button's own `when` is judged by its own state
    // and not by that of a button around it.
    if (widget.isButton()) enterButton(widget, from);
    // Leaving here drops the whole subtree, not just this frame's picture.
    if (from.alpha <= 0 || !isDue(widget.look.when, from)) return;
    // The dim goes down before the frame's own picture, so it darkens what is already painted and
    // leaves the frame itself bright. It fills the inherited clip, not just the frame's rectangle.
    if (&widget == dimmer_) canvas_.draw(Picture{.rect = from.clip, .texture = "dim"});

    // Children may lie outside their parent, so only a clipping frame takes them out of view with it.
    const Rect inView = widget.rect().intersect(from.clip);
    if (!inView.empty()) paintOwn(widget, from);
    if (!widget.clips) return paintChildren(widget, from);
    if (inView.empty()) return;
    // `from.clip` and the canvas's clip change together. The old one is kept in `outer`, because
    // the siblings painted next still need it.
    const Rect outer = std::exchange(from.clip, inView);
    canvas_.setClip(inView);
    paintChildren(widget, from);
    // Painted after the children so that it lies on top of them, and before the clip is put back.
    if (widget.kind == Kind::Scroll) paintScrollMark(widget, from);
    canvas_.setClip(outer);
  }

 private:
  void enterButton(const Widget& button, Inherited& from) const {
    const Input& input = toolkit_.input();
    from.button = &button;
    from.disabled = !button.enabled && !button.checked;  // the current tab stays lit
    from.pose = Pose::Normal;
    if (button.enabled && input.hovered() == &button) from.pose = Pose::Hovered;
    // Tested last, so a button that is both hovered and pressed counts as pressed.
    if (button.enabled && input.pressed() == &button) from.pose = Pose::Pressed;
  }

  static bool isDue(When when, const Inherited& from) {
    // A frame outside any button counts as unchecked.
    const bool checked = from.button && from.button->checked;
    switch (when) {
      case When::Always:
        return true;
      case When::Checked:
        return checked;
      case When::Unchecked:
        return !checked;
      case When::Pressed:
        return from.pose == Pose::Pressed;
      case When::Hovered:
        // A pressed button passes too, so hover pictures stay while it is held down.
        return from.pose != Pose::Normal;
    }
    return true;
  }

  void paintChildren(const Widget& widget, const Inherited& from) {
    for (const Widget* child : widget.children) {
      // A child with a layer is left out here, since `Toolkit::paint` starts a walk of its own for
      // it; painting it here as well would draw it twice.
      if (child->visible && !child->layer) paint(*child, from);
    }
  }

  void paintOwn(const Widget& widget, const Inherited& from) {
    // The picture comes first, as the ground for the text, gauge, actors or lines.
    paintPicture(widget, from);
    switch (widget.kind) {
      case Kind::Edit:
        return paintEdit(widget, from);
      case Kind::Slider:
      case Kind::Bar:
        return paintGauge(widget, from);
      case Kind::ModelView:
        return paintActors(widget, from);
      case Kind::Lines:
        return paintLines(widget);
      default:
        if (!widget.label.text.empty()) canvas_.draw(textOf(widget, from));
    }
  }

  void paintPicture(const Widget& widget, const Inherited& from) {
    const Widget::Look& look = widget.look;
    const Widget::Animation& animation = widget.extras().animation;
    const Icon* icon = toolkit_.icon(look.icon);
    if ((!icon && look.texture.empty()) || animation.over()) return;
    canvas_.draw(Picture{.rect = widget.rect(),
                         .icon = icon,
                         .texture = look.texture,
                         .region = look.region,
                         .tint = look.tint,
                         .alpha = from.alpha,
                         .angle = look.angle,
                         .gray = look.gray || from.disabled,
                         .glow = look.glow,
                         .pose = from.pose,
                         .animationFrame = animation.frame()});
  }

  static Text textOf(const Widget& widget, const Inherited& from) {
    const Widget::Label& label = widget.label;
    return {.rect = widget.rect(),
            .text = label.text,
            .font = widget.font(),
            .color = label.color,
            .alpha = from.alpha * (from.disabled ? kDisabledTextAlpha : 1),
            .align = label.align,
            .valign = label.valign,
            .wrap = label.wrap,
            .firstLine = label.firstLine};
  }

  void paintEdit(const Widget& widget, const Inherited& from) {
    const Widget::Editor& editor = widget.extras().editor;
    Text text = textOf(widget, from);
    // Only a wrapping box is padded above and below; a single line keeps the full height.
    const double above = widget.label.wrap ? editor.padding : 0;
    text.rect = {text.rect.x + editor.padding, text.rect.y + above, text.rect.w - 2 * editor.padding,
                 text.rect.h - 2 * above};
    // What the user types is shown literally, so a typed "#n" stays visible instead of switching
    // the colour.
    text.markup = false;

    std::string shown = widget.displayedText();
    // The hint depends on the content and not on the focus: it stays in a focused box until
    // something is typed or composed.
    if (shown.empty() && editor.composition.empty()) {
      Text hint = text;
      hint.text = editor.hint;
      hint.alpha *= kHintAlpha;
      canvas_.draw(hint);
    }
    if (toolkit_.input().focused() == &widget) {
      const std::string_view before = std::string_view(widget.label.text).substr(0, editor.caret);
      // `editor.caret` is a byte offset into the real text. For a password it is turned into a
      // count of characters: behind a two-byte "é" it is 1, not 2.
      const std::size_t caret = editor.password ? CountCharacters(before) : before.size();
      shown.insert(caret, editor.composition);
      // The unfinished composition is spliced in at the caret for this drawing only, and the caret
      // is drawn behind it. The label's text stays as it was.
      text.caret = caret + editor.composition.size();
      text.composing = editor.composition.size();
    }
    text.text = shown;
    canvas_.draw(text);
  }

  void paintGauge(const Widget& widget, const Inherited& from) {
    const Widget::Gauge& gauge = widget.extras().gauge;
    const double share = widget.gaugeShare(gauge.drawnValue);
    const Rect whole = widget.rect();
    const bool slider = widget.kind == Kind::Slider;
    Rect filled = whole;
    (gauge.vertical ? filled.h : filled.w) *= share;
    // A vertical bar grows from the bottom, a vertical slider from the top. For a bar 100 high
    // with a share of 0.3, the filled part is 30 high and starts 70 down.
    if (gauge.vertical && !slider) filled.y = whole.bottom() - filled.h;
    if (!filled.empty()) {
      canvas_.draw(
          Picture{.rect = filled, .texture = gauge.bar, .tint = widget.look.tint, .alpha = from.alpha});
    }
    if (!slider) return;
    const Point at =
        gauge.vertical ? Point{whole.center().x, filled.bottom()} : Point{filled.right(), whole.center().y};
    // The end of the filled part is a rectangle without size, and the negative inset grows it by
    // half the thumb on every side, so the thumb is centred there.
    canvas_.draw(Picture{.rect = Rect{at.x, at.y, 0, 0}.inset(-gauge.thumbSize / 2),
                         .texture = gauge.thumb,
                         .alpha = from.alpha});
  }

  void paintActors(const Widget& widget, const Inherited& from) {
    constexpr double kHaloShare = 0.25, kLeanDegrees = 20;
    const Widget::Stage& stage = widget.extras().stage;
    for (const auto& [slot, actor] : stage.actors) {
      const Icon* portrait = toolkit_.icon(actor.portrait);
      if (!portrait) continue;
      const Rect rect = widget.actorRect(actor);
      // Drawn before the portrait, so the halo lies behind it and reaches out by a quarter of its
      // width.
      if (actor.effect != 0) {
        canvas_.draw(
            Picture{.rect = rect.inset(-rect.w * kHaloShare), .texture = "halo", .alpha = from.alpha});
      }
      // A flat portrait can't turn, so it leans.
      const double lean = kLeanDegrees * std::sin(stage.turn * std::numbers::pi / 180);
      // The sine makes a turn of 30 degrees lean by 10, one of 90 by 20, and one of 180 not at
      // all.
      canvas_.draw(Picture{.rect = rect, .icon = portrait, .alpha = from.alpha, .angle = std::round(lean)});
    }
  }

  // Each line runs across first and then up or down, as in a family tree.
  void paintLines(const Widget& widget) {
    const Widget::Diagram& diagram = widget.extras().diagram;
    // `origin` is the centre of cell (0, 0) within the frame. With an origin of 40 and cells 100
    // wide, column 2 is centred at 240.
    const auto centerOf = [&](Point cell) {
      return Point{widget.rect().x + diagram.origin.x + cell.x * diagram.cell.x,
                   widget.rect().y + diagram.origin.y + cell.y * diagram.cell.y};
    };
    for (const Line& line : diagram.lines) {
      const Point from = centerOf(line.from), to = centerOf(line.to);
      const double bend = to.x - diagram.cell.x;  // so that every line arrives from the left
      canvas_.draw(Line{from, {bend, from.y}, line.color});
      canvas_.draw(Line{{bend, from.y}, {bend, to.y}, line.color});
      canvas_.draw(Line{{bend, to.y}, to, line.color});
    }
  }

  // Tells that a list goes on, and where in it the view is.
  void paintScrollMark(const Widget& box, const Inherited& from) {
    const double above = box.getCanMoveTopDistance(), below = box.getCanMoveBottomDistance();
    // Everything fits, so there is nothing to mark.
    if (above + below <= 0) return;
    const Rect view = box.rect();
    // The mark is to the view as the view is to the whole list. With a view 100 high and 50 more
    // on either side, the scale is 0.5: the mark is 50 high and starts 25 down.
    const double scale = view.h / (view.h + above + below);
    const Rect mark{view.right() - kScrollMarkWidth, view.y + above * scale, kScrollMarkWidth,
                    view.h * scale};
    canvas_.draw(Picture{.rect = mark, .texture = "bar.white", .alpha = from.alpha * kHintAlpha});
  }

  Toolkit& toolkit_;
  Canvas& canvas_;
  const Widget* dimmer_;
};

}  // namespace

void PaintLayer(const Widget& widget, Canvas& canvas, const Widget* dimmer) {
  const Rect screen = widget.toolkit.root().rect();
  // The canvas may still have the wider clip of the whole window, set for the backdrop, so it is
  // narrowed to the screen before any frame is painted.
  canvas.setClip(screen);
  Painter(widget.toolkit, canvas, dimmer).paint(widget, {.clip = screen});
}

const Widget* LastPaintedWith(bool Widget::*flag, const Widget& widget, const Widget* before) {
  // The frame itself comes first and its children after it, as in `paint`, so a later find
  // replaces an earlier one. Passing `before` along also chains the search across several layers.
  if (widget.*flag) before = &widget;
  for (const Widget* child : widget.children) {
    if (child->visible && !child->layer) before = LastPaintedWith(flag, *child, before);
  }
  return before;
}

}  // namespace vorn::standin
