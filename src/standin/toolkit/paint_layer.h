#pragma once

#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class Widget;

// Paints a frame and its descendants, except those that have a layer of their own. Of the frames that darken
// what lies behind them, only `dimmer` does so: one dim over another would leave the screen all but black.
void PaintLayer(const Widget& widget, Canvas& canvas, const Widget* dimmer);

// The last frame to be painted, of this one and its shown descendants without a layer of their own, that has
// the flag, such as `&Widget::dim`; or `before`, if there is none.
const Widget* LastPaintedWith(bool Widget::*flag, const Widget& widget, const Widget* before);

}  // namespace vorn::standin
