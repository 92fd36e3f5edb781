// What the toolkit needs of a display: text measures, and something to paint on. All in design units.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace vorn::standin {

struct Point {
  double x = 0, y = 0;

  friend bool operator==(Point, Point) = default;
};

struct Size {
  double w = 0, h = 0;

  friend bool operator==(Size, Size) = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point center() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
  // About its centre.
  Rect scaled(double by) const { return {center().x - w * by / 2, center().y - h * by / 2, w * by, h * by}; }
  // A rectangle that is given in shares of this one's sides.
  Rect part(const Rect& shares) const {
    return {x + w * shares.x, y + h * shares.y, w * shares.w, h * shares.h};
  }
  Rect intersect(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// How a tile is textured, and the outline that it is cut to.
enum class TilePattern {
  Plain,
  Planks,
  Bark,
  Layers,
  Cobble,
  Bricks,
  Plate,
  Bars,
  Facets,
  Weave,
  Glass,
  Leaves,
  Grain,
  Rough,
  Chain,
  Stitched
};
enum class TileShape { Full, Slab, Stairs, Carpet, Wall };

// A picture that a service makes: a glyph, a coloured tile, a glyph on a tile, or a mosaic.
struct Icon {
  std::string glyph;
  std::string badge;  // a small second glyph in a corner, to tell relatives apart
  std::optional<Color> tile;
  int columns = 0;  // of the mosaic, which fills the whole picture
  std::vector<Color> cells;
  // An item's: the whole drawn as one grid of cells with a dark edge round each part, like the world's
  // blocks.
  bool pixels = false;
  TilePattern pattern = TilePattern::Plain;
  TileShape shape = TileShape::Full;
  int tier = 0;  // as many marks along the top

  friend bool operator==(const Icon&, const Icon&) = default;
};

enum class Pose { Normal, Hovered, Pressed };

struct Picture {
  Rect rect;
  // Either an icon, or a skin style: its name, or a texture path with an optional region.
  const Icon* icon = nullptr;
  std::string_view texture;
  std::optional<TexRect> region;
  Color tint = kWhite;
  double alpha = 1;
  double angle = 0;  // degrees, clockwise about the centre
  bool gray = false;
  bool glow = false;
  Pose pose = Pose::Normal;
  int animationFrame = -1;  // counts up while an animation runs
};

enum class Align { Start, Center, End };

struct Font {
  double size = 24;
  double lineHeight = 32;  // every line is exactly this high
  bool bold = false;
  bool outline = false;  // a dark edge, for text over the world

  friend bool operator==(const Font&, const Font&) = default;
};

struct Text {
  Rect rect;
  std::string_view text;  // may be invalid UTF-8
  Font font;
  Color color = kWhite;
  double alpha = 1;
  Align align = Align::Start;
  Align valign = Align::Center;
  bool markup = true;
  // Unwrapped text is one line that shrinks a little, and then ends in an ellipsis, to stay inside its
  // rectangle. Wrapped text shows as many whole lines from `firstLine` as fit, and at least one.
  bool wrap = false;
  int firstLine = 0;
  // Of a focused edit box, in bytes. Its text doesn't shrink but slides to keep the caret in view.
  std::optional<std::size_t> caret;
  std::size_t composing = 0;  // this much before the caret is the input method's, and is underlined
};

struct Line {
  Point from, to;
  Color color;
  double width = 4;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setClip(const Rect& clip) = 0;
  virtual void draw(const Picture& picture) = 0;
  virtual void draw(const Text& text) = 0;
  virtual void draw(const Line& line) = 0;
};

class Metrics {
 public:
  virtual ~Metrics() = default;

  // Both take text with markup. Empty text has no lines.
  virtual double textWidth(std::string_view text, const Font& font) = 0;
  virtual int lineCount(std::string_view text, const Font& font, double width) = 0;
  virtual bool hasStyle(std::string_view texture, const std::optional<TexRect>& region) const = 0;
};

}  // namespace vorn::standin
