// What the display's parts share: owners of Cairo's objects, and colours.
#pragma once

#include <cairo.h>

#include <memory>

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, FreeWith<cairo_pattern_destroy>>;

// Undoes, at the end of its scope, every change to the transform, the clip and the source.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

// Each channel from 0 to 1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  // Towards white for a positive amount, towards black for a negative one.
  Rgba lighter(double amount) const {
    const auto mix = [&](double value) { return value + amount * (amount > 0 ? 1 - value : value); };
    return {mix(r), mix(g), mix(b), a};
  }
};

inline Rgba ToRgba(Color color, double alpha = 1) {
  return {color.r / 255.0, color.g / 255.0, color.b / 255.0, alpha};
}

inline void SetColor(cairo_t* cr, const Rgba& color) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

inline void AddRect(cairo_t* cr, const Rect& rect) { cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h); }

}  // namespace vorn::standin
