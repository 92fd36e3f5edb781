#pragma once

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Widget;

// Paints a frame and its descendants, except those that have a layer of their own.
void PaintLayer(const Widget& widget, Canvas& canvas);

}  // namespace vorn::standin
