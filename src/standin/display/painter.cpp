/*
 * Paints styles and icons into a Cairo context from the bottom layer up. A style's body comes
 * first, with its fill, planks, lip, rim and border; the mosaic, the glyph and the nested styles
 * then go on the face that the lip leaves free. Mosaics, tile faces, sprites and an icon's own
 * cells share one routine for grids. The looks come after all that and alter what is already
 * there, so their target must be an image surface that holds this one picture.
 */
#include "standin/display/painter.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "standin/display/item_sprite.h"
#include "standin/display/text_block.h"

namespace vorn::standin {
namespace {

constexpr double kPressedLipShare = 0.3;
constexpr double kRimWidth = 2;

// The parts of an icon, in shares of its square.
constexpr double kTileScale = 0.92, kGlyphOnTileScale = 0.64, kLoneGlyphScale = 0.96, kSpriteScale = 0.96;
constexpr Rect kBadgePlace{0, 0, 0.44, 0.44};

// From -1 to 1, and always the same for the same cell.
double Noise(int column, int row) {
  std::uint32_t hash =
      static_cast<std::uint32_t>(column) * 0x9E3779B1u + static_cast<std::uint32_t>(row) * 0x85EBCA6Bu;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  return (hash >> 24) / 127.5 - 1;
}

void FillRect(cairo_t* cr, const Rect& rect, const Rgba& color) {
  SetColor(cr, color);
  AddRect(cr, rect);
  cairo_fill(cr);
}

// Spreads the colours evenly along a gradient, and makes it the source.
void SetGradient(cairo_t* cr, const Pattern& gradient, std::span<const Rgba> colors) {
  // A lone colour needs no gradient, and would divide by 0 below; three colours get stops at 0,
  // 0.5 and 1.
  if (colors.size() == 1) return SetColor(cr, colors.front());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const auto [r, g, b, a] = colors[i];
    cairo_pattern_add_color_stop_rgba(
        gradient.get(), static_cast<double>(i) / static_cast<double>(colors.size() - 1), r, g, b, a);
  }
  // Cairo takes its own reference, so the caller's pattern may end before the painting is done.
  cairo_set_source(cr, gradient.get());
}

void SetFill(cairo_t* cr, const Style& style, const Rect& box) {
  const auto [x, y] = box.center();
  const Pattern gradient(style.shape == Shape::Rays ? cairo_pattern_create_radial(x, y, 0, x, y, box.w / 2)
                                                    : cairo_pattern_create_linear(x, box.y, x, box.bottom()));
  SetGradient(cr, gradient, style.fill);
}

// `height` must be above 0 or the loop wouldn't end; the caller asks for at least 1. A last plank
// that reaches past the box is cut by the caller's clip.
void PaintPlanks(cairo_t* cr, const Rect& box, double height) {
  for (int row = 0; row * height < box.h; ++row) {
    const double top = box.y + row * height;
    // The noise moves the darkness between 0 and 0.08. Row 0 gives -1, so the first plank keeps
    // the fill's colour.
    FillRect(cr, {box.x, top, box.w, height}, {0, 0, 0, 0.04 + 0.04 * Noise(0, row)});
    if (row == 0) continue;
    FillRect(cr, {box.x, top - 2, box.w, 2}, {0, 0, 0, 0.16});
    FillRect(cr, {box.x, top, box.w, 1}, {1, 1, 1, 0.03});
  }
}

// Darkens what the shape leaves uncovered when it is moved up by the lip's height.
void PaintLip(cairo_t* cr, const Style& style, const Rect& inner, double radius, double lip) {
  const SavedState saved(cr);
  TraceShape(cr, style.shape, {inner.x, inner.y - lip, inner.w, inner.h}, radius);
  // Under the even-odd rule, what lies in both the moved shape and this rectangle cancels out, and
  // the rest is darkened. The rectangle is grown so that it holds the whole moved shape. A
  // negative lip moves the shape down and darkens a strip at the top instead.
  AddRect(cr, inner.inset(-std::abs(lip) - style.borderWidth));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, {0.1, 0.03, 0, 0.34});
  cairo_fill(cr);
}

void PaintBody(cairo_t* cr, const Style& style, const Rect& box, double lip) {
  // At most a third of either side: a border of 4 on a box 9 high becomes 3.
  const double edge = style.border ? std::min({style.borderWidth, box.w / 3, box.h / 3}) : 0;
  const auto trace = [&](const Rect& rect, double by) {
    TraceShape(cr, style.shape, rect.inset(by), style.radius - by);
  };
  const auto stroke = [&](const Rgba& color, double width) {
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, style.shape == Shape::Rect ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };
  if (!style.fill.empty()) {
    const SavedState saved(cr);
    // A stroke lies half on each side of its path, so the border's path runs half its width inside
    // the box. The fill ends on that same path, where the border covers its rim.
    trace(box, edge / 2);
    SetFill(cr, style, box);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    if (style.planks >= 1) PaintPlanks(cr, box, style.planks);
    if (lip != 0) PaintLip(cr, style, box.inset(edge), style.radius - edge, lip);
  }
  if (style.rim) {
    trace({box.x, box.y, box.w, box.h - std::max(lip, 0.0)}, edge + kRimWidth / 2);
    stroke(*style.rim, kRimWidth);
  }
  if (style.border) {
    trace(box, edge / 2);
    stroke(*style.border, edge);
  }
}

// `colorAt(column, row)` answers nothing for a hole.
void PaintCells(cairo_t* cr, const Rect& box, int columns, int rows, auto colorAt) {
  const SavedState saved(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // or seams would show between the cells
  // Drops a path left by the caller, which the first fill would otherwise take in.
  cairo_new_path(cr);
  for (int row = 0; row < rows; ++row) {
    // Both edges are worked out from the whole box, so a cell ends where the next begins and
    // rounding errors don't add up.
    const double top = box.y + box.h * row / rows, bottom = box.y + box.h * (row + 1) / rows;
    for (int column = 0; column < columns; ++column) {
      const double left = box.x + box.w * column / columns, right = box.x + box.w * (column + 1) / columns;
      if (const std::optional<Rgba> color = colorAt(column, row))
        FillRect(cr, {left, top, right - left, bottom - top}, *color);
    }
  }
}

void PaintMosaic(cairo_t* cr, const Style& style, const Rect& box) {
  // The first row sets the width for all, so no other row may be shorter.
  const int columns = static_cast<int>(style.mosaic.front().size()),
            rows = static_cast<int>(style.mosaic.size());
  PaintCells(cr, box, columns, rows, [&](int column, int row) -> std::optional<Rgba> {
    const Rgba* color = FindIn(style.palette, style.mosaic[row][column]);
    if (!color) return std::nullopt;
    return color->lighter(style.grain * Noise(column, row));
  });
}

// A block's face: speckled, lit from the top left, with a dark edge.
void PaintTile(cairo_t* cr, const Rgba& color, const Rect& box) {
  constexpr int kCells = 8;
  const double radius = box.w * 0.08, edge = box.w * 0.035;
  {
    const SavedState saved(cr);
    TraceShape(cr, Shape::Rect, box.inset(edge / 2), radius);
    cairo_clip(cr);
    PaintCells(cr, box, kCells, kCells, [&](int column, int row) {
      const bool lit = column == 0 || row == 0, shaded = column == kCells - 1 || row == kCells - 1;
      return color.lighter(0.07 * Noise(column, row) + (lit ? 0.22 : 0) - (shaded ? 0.24 : 0));
    });
  }
  // With no fill this draws just the border. `PaintBody` takes half the edge off the radius again,
  // which makes the border follow the clip used above.
  PaintBody(cr, {.radius = radius + edge / 2, .border = color.lighter(-0.62), .borderWidth = edge}, box, 0);
}

void PaintShimmer(cairo_t* cr, const Rect& frame) {
  constexpr Rgba kDeep{0.6, 0.25, 1, 0.22}, kBright{0.88, 0.6, 1, 0.85};
  constexpr Rgba kBands[] = {kDeep, kDeep, kDeep, kBright, kDeep, kDeep, kBright, kDeep, kDeep, kDeep};
  SetGradient(cr, Pattern(cairo_pattern_create_linear(frame.x, frame.y, frame.right(), frame.bottom())),
              kBands);
  cairo_paint(cr);
}

void Recolor(cairo_surface_t* surface, bool gray, Color tint) {
  cairo_surface_flush(surface);
  auto* first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const std::size_t count = static_cast<std::size_t>(cairo_image_surface_get_width(surface)) *
                            cairo_image_surface_get_height(surface);
  // Rows of this 32-bit format have no padding, so the pixels are one unbroken run.
  for (std::uint32_t& pixel : std::span(first, count)) {
    std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // The weights add up to 226 of 256, so white becomes 225. Colours are stored multiplied by
    // alpha, and neither this nor the tint can raise one above its alpha.
    if (gray) r = g = b = (r * 68 + g * 132 + b * 26) >> 8;  // a little darker than it was bright
    pixel = (pixel & 0xFF000000) | (r * tint.r / 255) << 16 | (g * tint.g / 255) << 8 | (b * tint.b / 255);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void Painter::paint(const Style& style, const Rect& frame) const {
  Rect box = frame.part(style.place).inset(style.margin);
  box = ShapeBounds(style.shape, box.inset(style.inset * std::min(box.w, box.h)));
  double lip = style.lip;
  if (lip > 0 && pose == Pose::Pressed) {
    // The top sinks and the bottom stays: a lip of 10 moves the top down by 7 and leaves a lip of
    // 3.
    const double sunk = std::round(lip * (1 - kPressedLipShare));
    box = {box.x, box.y + sunk, box.w, box.h - sunk};
    lip -= sunk;
  }
  if (box.empty()) return;
  PaintBody(cr, style, box, lip);

  const Rect face{box.x, box.y, box.w, box.h - std::max(lip, 0.0)};
  if (!style.mosaic.empty()) PaintMosaic(cr, style, face);
  std::string_view glyph = style.glyph;
  if (!style.frames.empty() && (animationFrame >= 0 || glyph.empty())) {
    // Without an animation the first frame stands in for a missing glyph. The -1 must be raised to
    // 0 before the remainder, which is taken unsigned; step 7 of three frames shows frame 1.
    glyph = style.frames[std::max(animationFrame, 0) % style.frames.size()];
  }
  PaintGlyph(cr, typesetter, glyph, face.scaled(style.glyphScale), style.glyphColor);
  for (const Style& layer : style.over) paint(layer, face);
}

void Painter::paint(const Icon& icon, const Rect& frame) const {
  constexpr Rgba kGlyphColor{1, 1, 1};
  const Rect square = ShapeBounds(Shape::Circle, frame);
  if (icon.pixels) {
    const SpriteCells sprite = DrawSprite(typesetter, icon);
    return PaintCells(cr, square.scaled(kSpriteScale), kSpriteCells, kSpriteCells,
                      [&](int column, int row) { return sprite[row * kSpriteCells + column]; });
  }
  if (icon.columns > 0) {
    // Cells that don't fill a last row are left out: 10 cells in 4 columns make 2 rows.
    PaintCells(cr, frame, icon.columns, static_cast<int>(icon.cells.size()) / icon.columns,
               [&](int column, int row) { return ToRgba(icon.cells[row * icon.columns + column]); });
  }
  if (icon.tile) PaintTile(cr, ToRgba(*icon.tile), square.scaled(kTileScale));
  PaintGlyph(cr, typesetter, icon.glyph,
             square.scaled(icon.tile || icon.columns > 0 ? kGlyphOnTileScale : kLoneGlyphScale), kGlyphColor);
  // At the top, since a slot's count stands at the bottom.
  PaintGlyph(cr, typesetter, icon.badge, square.part(kBadgePlace), kGlyphColor);
}

void ApplyLooks(cairo_t* cr, const Picture& picture, const Rect& frame) {
  const SavedState saved(cr);
  // Lays colour only where the picture already has some and keeps its alpha, so clear parts stay
  // clear. The glow comes before the recolouring and is greyed and tinted with the picture; the
  // light of the pose comes after and is not.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  if (picture.glow) PaintShimmer(cr, frame);
  if (picture.gray || picture.tint != kWhite) Recolor(cairo_get_target(cr), picture.gray, picture.tint);
  if (picture.pose == Pose::Normal) return;
  SetColor(cr, picture.pose == Pose::Hovered ? Rgba{1, 0.97, 0.85, 0.16} : Rgba{0.1, 0.03, 0, 0.2});
  cairo_paint(cr);
}

}  // namespace vorn::standin
