// A text fitted to its rectangle: which lines show, where, and how much they shrink.
#pragma once

#include <memory>
#include <vector>

#include "standin/display/typesetter.h"

namespace vorn::standin {

// Its coordinates start at the corner of the text's rectangle.
class TextBlock {
 public:
  TextBlock(const Text& text, Typesetter& typesetter);

  Rect bounds() const;  // holds all that `paint` touches
  void paint(cairo_t* cr) const;

 private:
  struct Row {
    PangoLayoutLine* line;
    Rect rect;
  };

  void fitOneLine(Typesetter& typesetter);
  void fitEditedLine(Typesetter& typesetter);
  void fitWrapped(Typesetter& typesetter);
  void addRow(PangoLayoutLine* line, double top);
  int indexAt(std::size_t offset) const;
  void paintRows(cairo_t* cr) const;
  void paintEditMarks(cairo_t* cr, const Row& row) const;

  Text text_;
  std::shared_ptr<const ShapedText> shaped_;
  std::vector<Row> rows_;
  double shrink_ = 1;
  PangoLayoutLine* caretLine_ = nullptr;
};

// Draws an emoji or a short text as large as the box allows.
void PaintGlyph(cairo_t* cr, Typesetter& typesetter, std::string_view glyph, const Rect& box,
                const Rgba& color);

}  // namespace vorn::standin
