// Paints styles and icons, and the looks that a frame lays over them.
#pragma once

#include "standin/display/skin.h"
#include "standin/display/typesetter.h"

namespace vorn::standin {

struct Painter {
  cairo_t* cr;
  Typesetter& typesetter;
  Pose pose = Pose::Normal;
  int animationFrame = -1;

  void paint(const Style& style, const Rect& frame) const;
  void paint(const Icon& icon, const Rect& frame) const;
};

// Gives a painted picture its glow, grey, tint and the light of its pose.
void ApplyLooks(cairo_t* cr, const Picture& picture, const Rect& frame);

}  // namespace vorn::standin
