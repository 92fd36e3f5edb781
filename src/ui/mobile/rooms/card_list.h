// The shape that the list of rooms and the list of worlds to host have in common.
#pragma once

#include "ui/shared/frames.h"

namespace vorn::mobile {

inline constexpr double kCardListWidth = 690;
inline constexpr int kCardsInView = 3;

// Where the card after so many others begins, which is also the height of a list of that many.
constexpr double CardTop(int cardsAbove) {
  constexpr double kPitch = 186, kMargin = 12;
  return cardsAbove * kPitch + kMargin;
}

inline void PlaceCard(Frame* card, int cardsAbove) { PlaceAt(card, nullptr, 0, CardTop(cardsAbove)); }

// Whether the card's middle has left the list's window.
inline bool IsScrolledAway(const Frame* card) {
  constexpr double kHalfHeight = 86, kWindowTop = 99, kWindowBottom = 666;
  const double middle = card->GetRealTop() + kHalfHeight;
  return middle < kWindowTop || middle > kWindowBottom;
}

}  // namespace vorn::mobile
