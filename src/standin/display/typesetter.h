// Turns any bytes into shaped lines of text. Shaping is in design units, so lines break alike at every scale.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string_view>
#include <vector>

#include "standin/display/cache.h"
#include "standin/display/drawing.h"

namespace vorn::standin {

// Of a longer text only the beginning is measured and shown.
inline constexpr std::size_t kMaxTextBytes = 64 << 10;
inline constexpr std::size_t kMaxLineBytes = 4 << 10;

inline double FromPango(int length) { return pango_units_to_double(length); }

struct Setting {
  enum class Flow { OneLine, Ellipsis, Wrap };

  Font font;
  bool markup = true;
  Flow flow = Flow::OneLine;
  double width = 0;  // of an ellipsis or a wrap
};

// Without markup, a byte has the same offset in the layout as in the text that it came from.
struct ShapedText {
  std::unique_ptr<PangoLayout, FreeWith<g_object_unref>> layout;
  std::vector<PangoLayoutLine*> lines;  // at least one
};

double LineWidth(PangoLayoutLine* line);

class Typesetter {
 public:
  std::shared_ptr<const ShapedText> shape(std::string_view text, const Setting& setting);

 private:
  PangoContext* context();

  // Made when first needed: fonts are slow to load.
  std::unique_ptr<PangoContext, FreeWith<g_object_unref>> context_;
  std::unique_ptr<PangoFont, FreeWith<g_object_unref>> textFont_;
  CacheKey key_;
  Cache<std::shared_ptr<const ShapedText>> shaped_{8 << 20};
};

}  // namespace vorn::standin
