// The styles of data/skin, which docs/skin.md describes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/lookup.h"
#include "standin/display/drawing.h"
#include "standin/display/shapes.h"

namespace vorn::standin {

struct Style {
  Rect place{0, 0, 1, 1};
  double margin = 0;
  double inset = 0;
  double cover = 0;  // width over height, which it keeps while it fills the frame

  Shape shape = Shape::Rect;
  double radius = 0;
  std::vector<Rgba> fill;
  std::optional<Rgba> border;
  double borderWidth = 2;
  std::optional<Rgba> rim;
  double lip = 0;
  double planks = 0;

  std::vector<std::string> mosaic;
  std::map<char, Rgba> palette;
  double grain = 0;

  std::string glyph;
  Rgba glyphColor{1, 1, 1};
  double glyphScale = 0.7;
  std::vector<std::string> frames;
  double spin = 0;

  std::vector<Style> over;
};

// The style of a name of the form "glyph:X".
std::optional<Style> GlyphStyle(std::string_view name);

class Skin {
 public:
  // Throws `BadData`.
  explicit Skin(const std::string& folder);

  // Null when no key fits, and for "glyph:X", which has none.
  const Style* find(std::string_view texture, const std::optional<TexRect>& region) const;

 private:
  NameMap<Style> styles_;
};

}  // namespace vorn::standin
