/*
 * Lays out a text inside its rectangle and paints it, with an outline, a caret and an underline
 * for text being composed where these are wanted. The constructor picks one of three ways to fit
 * the text; each shapes it and stores rows placed relative to the rectangle's corner, which
 * `bounds` and `paint` then use. The rows and `caretLine_` point at lines of `shaped_`, so they
 * must be made after the last shaping. Text offsets count bytes and pass through indexAt before
 * Pango sees them. PaintGlyph stands apart and fits a single glyph into a box.
 */
#include "standin/display/text_block.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

#include "standin/toolkit/utf8.h"

namespace vorn::standin {
namespace {

// A single line shrinks to no less than this share of its size; beyond that it is cut with an
// ellipsis.
constexpr double kMinShrink = 0.7;
constexpr double kBaselineBelowCentre = 0.36;  // of the font's size: centres Chinese characters and capitals
constexpr double kCaretWidth = 2;
// The outline grows with the font until the cap takes over at a size of about 57, as 4 / 0.07 is
// 57.1.
constexpr double kOutlineShare = 0.07, kMaxOutline = 4;
constexpr int kDarkestLightChannel = 128;  // of 255, in the brightest of a colour's channels

// Dark letters would drown in a dark edge.
Rgba OutlineFor(Color letters) {
  // The brightest channel decides: pure blue (0, 0, 255) counts as light and gets the dark edge,
  // while (127, 127, 127) counts as dark.
  const bool dark = std::max({letters.r, letters.g, letters.b}) < kDarkestLightChannel;
  return dark ? Rgba{1, 0.95, 0.84} : Rgba{0.17, 0.10, 0.05};
}

// `spare` may be negative: a centred line of 120 in a space of 100 starts at -10 and sticks out
// equally on both sides.
double Aligned(Align align, double spare) {
  return align == Align::Start ? 0 : align == Align::Center ? spare / 2 : spare;
}

double OffsetOf(PangoLayoutLine* line, int index) {
  int x = 0;
  pango_layout_line_index_to_x(line, index, false, &x);
  return FromPango(x);
}

// Stamps the letters' silhouette all round them, at whole pixels. A stroke would miss the emoji, which have
// no contours.
void PaintOutline(cairo_t* cr, cairo_pattern_t* letters, const Rgba& color, double width) {
  // The size of one device pixel in user units, taken along x only, so it presumes even scaling
  // without rotation.
  double pixel = 1, unused = 0;
  cairo_device_to_user_distance(cr, &pixel, &unused);
  constexpr int kStamps = 12;
  // At least one pixel, so that the edge of small text does not vanish. At a scale of 2, a width
  // of 1.4 is 2.8 pixels, and the stamp at angle 0 moves by 3.
  const double reach = std::max(1.0, width / pixel);
  for (int i = 0; i < kStamps; ++i) {
    const double angle = 2 * std::numbers::pi * i / kStamps;
    const SavedState saved(cr);
    cairo_translate(cr, std::round(reach * std::cos(angle)) * pixel,
                    std::round(reach * std::sin(angle)) * pixel);
    SetColor(cr, color);
    // Only the alpha of the letters counts here, so coloured emoji give a plain silhouette too.
    cairo_mask(cr, letters);
  }
}

}  // namespace

// Wrapping is tested first, so a wrapped text with a caret goes to fitWrapped, which handles the
// caret itself.
TextBlock::TextBlock(const Text& text, Typesetter& typesetter) : text_(text) {
  if (text.wrap) {
    fitWrapped(typesetter);
  } else if (text.caret) {
    fitEditedLine(typesetter);
  } else {
    fitOneLine(typesetter);
  }
}

void TextBlock::fitOneLine(Typesetter& typesetter) {
  const double room = text_.rect.w;
  shaped_ = typesetter.shape(text_.text, {text_.font, text_.markup});
  const double width = LineWidth(shaped_->lines.front());
  // In a room of 100, a line of 120 shrinks to 0.83. One of 200 stops at 0.7, would still take
  // 140, and is shaped again below.
  if (width > room) shrink_ = std::max(room / width, kMinShrink);
  if (width * kMinShrink > room) {
    // The limit is in unshrunk units: 100 / 0.7 is about 143, which comes back to 100 when painted
    // at 0.7.
    shaped_ =
        typesetter.shape(text_.text, {text_.font, text_.markup, Setting::Flow::Ellipsis, room / kMinShrink});
  }
  addRow(shaped_->lines.front(), Aligned(text_.valign, text_.rect.h - text_.font.lineHeight));
}

void TextBlock::fitEditedLine(Typesetter& typesetter) {
  // What lies this far before the caret has slid out of view.
  if (*text_.caret > kMaxLineBytes / 2) {
    // Cutting at the start of a character keeps the UTF-8 whole. The caret moves back by the same
    // number of bytes so that it still marks the same place.
    const std::size_t skipped = CharacterStart(text_.text, *text_.caret - kMaxLineBytes / 2);
    text_.text.remove_prefix(skipped);
    *text_.caret -= skipped;
  }
  shaped_ = typesetter.shape(text_.text, {text_.font, text_.markup});
  caretLine_ = shaped_->lines.front();
  addRow(caretLine_, Aligned(text_.valign, text_.rect.h - text_.font.lineHeight));
  Rect& rect = rows_.front().rect;
  const double caret = OffsetOf(caretLine_, indexAt(*text_.caret));
  // The row starts no further left than 0 unless the caret would leave the right edge. In a width
  // of 200, a caret 250 into the line moves the row to -52 and shows at 198, which leaves room for
  // its width of 2.
  rect.x = std::min(std::max(rect.x, 0.0), text_.rect.w - kCaretWidth - caret);
}

void TextBlock::fitWrapped(Typesetter& typesetter) {
  shaped_ = typesetter.shape(text_.text, {text_.font, text_.markup, Setting::Flow::Wrap, text_.rect.w});
  const double lineHeight = std::max(text_.font.lineHeight, 1.0);
  const int total = static_cast<int>(shaped_->lines.size());
  // The 0.01 absorbs rounding: a height of 59.9 with lines of 20 still holds three. At least one
  // line is shown, however low the rectangle.
  const int fitting = static_cast<int>(std::clamp<double>(text_.rect.h / lineHeight + 0.01, 1, total));
  // May equal `total`; without a caret that leaves no rows, and `bounds` is then empty.
  int first = std::clamp(text_.firstLine, 0, total);
  if (text_.caret) {
    int line = 0;
    pango_layout_index_to_line_x(shaped_->layout.get(), indexAt(*text_.caret), false, &line, nullptr);
    line = std::clamp(line, 0, total - 1);
    caretLine_ = shaped_->lines[line];
    first = std::clamp(first, line - fitting + 1, line);
  }
  const int count = std::min(fitting, total - first);
  const double top = Aligned(text_.valign, text_.rect.h - count * lineHeight);
  for (int i = 0; i < count; ++i) addRow(shaped_->lines[first + i], top + i * lineHeight);
}

// Rows must be added from top to bottom, because `bounds` takes its top from the first and its
// bottom from the last.
void TextBlock::addRow(PangoLayoutLine* line, double top) {
  const double width = LineWidth(line) * shrink_;
  rows_.push_back({line, {Aligned(text_.align, text_.rect.w - width), top, width, text_.font.lineHeight}});
}

// Looks in the layout's own text, since that is what Pango's byte indexes refer to.
int TextBlock::indexAt(std::size_t offset) const {
  return static_cast<int>(CharacterStart(pango_layout_get_text(shaped_->layout.get()), offset));
}

Rect TextBlock::bounds() const {
  if (rows_.empty()) return {};
  double left = rows_.front().rect.x, right = left;
  for (const Row& row : rows_) {
    left = std::min(left, row.rect.x);
    right = std::max(right, row.rect.right());
  }
  const double top = rows_.front().rect.y, height = rows_.back().rect.bottom() - top;
  // Room for ink outside the line boxes. A font of size 20 on lines of 16 gets 5 + 2 = 7 on each
  // side.
  const double overhang = text_.font.size / 4 + std::max(0.0, text_.font.size - text_.font.lineHeight) / 2;
  const Rect all = Rect{left, top, right - left, height}.inset(-overhang);
  if (!text_.caret) return all;
  // An edited line can be far longer than its rectangle, so its bounds are cropped to the
  // rectangle plus one caret's width on either side.
  return all.intersect({-kCaretWidth, all.y, text_.rect.w + 2 * kCaretWidth, all.h});
}

void TextBlock::paint(cairo_t* cr) const {
  if (!text_.font.outline) return paintRows(cr);
  // The letters are painted once into a group, which serves as the mask for the outline and is
  // then laid over it.
  cairo_push_group(cr);
  paintRows(cr);
  const Pattern letters(cairo_pop_group(cr));
  PaintOutline(cr, letters.get(), OutlineFor(text_.color),
               std::min(text_.font.size * shrink_ * kOutlineShare, kMaxOutline));
  cairo_set_source(cr, letters.get());
  cairo_paint(cr);
}

void TextBlock::paintRows(cairo_t* cr) const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  SetColor(cr, ToRgba(text_.color));
  for (const Row& row : rows_) {
    // Skips rows that lie wholly above or below the clip.
    if (row.rect.bottom() < top || row.rect.y > bottom) continue;
    // The marks come before the letters, which thus lie on top, and before the transform, since
    // they are placed in the block's own units.
    if (text_.caret) paintEditMarks(cr, row);
    const SavedState saved(cr);
    // Works from the middle of the row, so shrunken letters stay centred in a line of full height.
    // The row's x already allows for the shrinking.
    cairo_translate(cr, row.rect.x, row.rect.center().y);
    cairo_scale(cr, shrink_, shrink_);
    cairo_move_to(cr, 0, text_.font.size * kBaselineBelowCentre);
    pango_cairo_show_layout_line(cr, row.line);
  }
}

void TextBlock::paintEditMarks(cairo_t* cr, const Row& row) const {
  const auto xOf = [&](std::size_t offset) {
    const int start = row.line->start_index;
    // Clamping to this row's bytes splits an underline that runs over several lines. With bytes 4
    // to 10 being composed, a row of bytes 0 to 7 underlines 4 to 7; a row outside that range gets
    // an underline of no width.
    return std::round(row.rect.x +
                      OffsetOf(row.line, std::clamp(indexAt(offset), start, start + row.line->length)));
  };
  const double caret = xOf(*text_.caret);
  // The minimum keeps the unsigned subtraction from wrapping below zero.
  const double composed = xOf(*text_.caret - std::min(text_.composing, *text_.caret));
  const double height = text_.font.size * 1.15, top = std::round(row.rect.center().y - height / 2);
  cairo_new_path(cr);
  AddRect(cr, {composed, top + height - kCaretWidth, caret - composed, kCaretWidth});
  // The clamped position exists on other rows as well, so the caret is drawn only on its own line.
  if (row.line == caretLine_) AddRect(cr, {caret, top, kCaretWidth, height});
  cairo_fill(cr);
}

void PaintGlyph(cairo_t* cr, Typesetter& typesetter, std::string_view glyph, const Rect& box,
                const Rgba& color) {
  if (glyph.empty() || box.empty()) return;
  constexpr double kSize = 109;  // at which the emoji font's pictures were made
  const auto shaped = typesetter.shape(glyph, {.font = {.size = kSize}, .markup = false});
  PangoRectangle ink;
  pango_layout_line_get_extents(shaped->lines.front(), &ink, nullptr);
  const Rect inked{FromPango(ink.x), FromPango(ink.y), FromPango(ink.width), FromPango(ink.height)};
  // A small character, such as a dot, is not blown up to the size of a whole one.
  const double scale = std::min(box.w / std::max(inked.w, kSize), box.h / std::max(inked.h, kSize));

  const SavedState saved(cr);
  cairo_translate(cr, box.center().x, box.center().y);
  cairo_scale(cr, scale, scale);
  // Puts the centre of the ink, not of the advance width, on the middle of the box. The ink is
  // measured from the baseline's start, which is where the current point goes.
  cairo_move_to(cr, -inked.center().x, -inked.center().y);
  SetColor(cr, color);
  pango_cairo_show_layout_line(cr, shaped->lines.front());
}

}  // namespace vorn::standin
