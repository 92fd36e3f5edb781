// The outlines that a style can have.
#pragma once

#include <optional>
#include <string_view>

#include "standin/display/drawing.h"

namespace vorn::standin {

enum class Shape {
  Rect,
  Circle,
  Ring,
  Star,
  Sparkle,
  Rays,
  Dots,
  Diamond,
  Tick,
  Cross,
  Plus,
  Minus,
  Up,
  Down,
  Left,
  Right,
  Back
};

std::optional<Shape> ShapeNamed(std::string_view name);

// A rectangle fills its box; every other shape keeps to the square in the middle of it.
Rect ShapeBounds(Shape shape, const Rect& box);

// Replaces the current path. `radius` rounds a rectangle's corners.
void TraceShape(cairo_t* cr, Shape shape, const Rect& bounds, double radius = 0);

}  // namespace vorn::standin
