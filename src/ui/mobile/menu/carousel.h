// A card that shows one shared world at a time. Its page has a `MapBkg`, a `LeftArrowBtn` and a
// `RightArrowBtn`.
#pragma once

#include "host/ui_frame_mgr.h"
#include "ui/mobile/common/bounce.h"

namespace vorn::mobile {

inline constexpr Color kCarouselNameColor{255, 230, 67};

// Shows each arrow that has somewhere to lead. The index counts from 1.
inline void ShowCarouselArrows(const Frame* page, int index, int count) {
  Ui(page, "LeftArrowBtn")->SetShown(index > 1);
  Ui(page, "RightArrowBtn")->SetShown(index < count);
}

// One tick of the arrows, which swing out from the card and back.
inline void BounceCarouselArrows(const Frame* page, Bounce& bounce) {
  constexpr double kLeastGap = 10;
  const double gap = kLeastGap + bounce.advance();
  const Frame* card = Ui(page, "MapBkg");
  if (Frame* left = Ui(page, "LeftArrowBtnNormal"); left->IsShown())
    left->SetPoint(Anchor::Right, card, Anchor::Left, -gap, 0);
  if (Frame* right = Ui(page, "RightArrowBtnNormal"); right->IsShown())
    right->SetPoint(Anchor::Left, card, Anchor::Right, gap, 0);
}

}  // namespace vorn::mobile
