#pragma once

#include <algorithm>
#include <cmath>

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

// Where the design lies among a screen's pixels: as large as fits, and centred.
struct Viewport {
  double scale = 1;
  Point origin;

  static Viewport Fit(Size design, Size pixels) {
    const double scale = std::min(pixels.w / design.w, pixels.h / design.h);
    return {scale,
            {std::round((pixels.w - design.w * scale) / 2), std::round((pixels.h - design.h * scale) / 2)}};
  }

  // The whole of a screen of these pixels in design units, bars and all.
  static Rect Window(Size design, Size pixels) {
    const Viewport viewport = Fit(design, pixels);
    const Point corner = viewport.toDesign(Point{0, 0});
    return {corner.x, corner.y, pixels.w / viewport.scale, pixels.h / viewport.scale};
  }

  Point toDesign(Point pixel) const { return {(pixel.x - origin.x) / scale, (pixel.y - origin.y) / scale}; }
  Point toPixels(Point point) const { return {origin.x + point.x * scale, origin.y + point.y * scale}; }

  // Each edge goes to the nearest whole pixel, so neighbours meet without a seam.
  Rect toPixels(const Rect& rect) const {
    const Point from = toPixels(Point{rect.x, rect.y}), to = toPixels(Point{rect.right(), rect.bottom()});
    const double x = std::floor(from.x + 0.5), y = std::floor(from.y + 0.5);
    return {x, y, std::floor(to.x + 0.5) - x, std::floor(to.y + 0.5) - y};
  }
};

}  // namespace vorn::standin
