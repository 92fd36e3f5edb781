// The bar that shows how worn an item is.
#pragma once

#include <algorithm>

#include "host/frame.h"

namespace vorn {

// The share of an item's durability that is left. An item that doesn't wear counts as new.
constexpr double DurabilityRatio(int left, int maximum) {
  return maximum > 0 ? std::clamp(static_cast<double>(left) / maximum, 0.0, 1.0) : 1.0;
}

constexpr Color DurabilityColor(double ratio) {
  if (ratio > 0.8) return {0, 255, 0};
  if (ratio > 0.6) return {0, 128, 0};
  if (ratio > 0.4) return {128, 128, 0};
  if (ratio > 0.2) return {255, 255, 0};
  return {255, 0, 0};
}

// The region and the width are those of a full bar. A new item shows none.
inline void PaintDurabilityBar(Frame* bar, double ratio, TexRect region, double width) {
  bar->SetShown(ratio < 1);
  if (ratio >= 1) return;
  region.w *= ratio;
  bar->SetTexUV(region);
  bar->SetWidth(width * ratio);
  bar->SetColor(DurabilityColor(ratio));
}

}  // namespace vorn
