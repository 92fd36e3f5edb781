// How good a connection is, in the three bands that the room browser and the player lists show.
#pragma once

namespace vorn::mobile {

enum class SignalBand { Weak, Middle, Strong };

// A ping of 0 or less had no answer.
constexpr SignalBand BandOfPing(int milliseconds) {
  constexpr int kWeakFrom = 300, kMiddleFrom = 100;
  if (milliseconds >= kWeakFrom || milliseconds <= 0) return SignalBand::Weak;
  return milliseconds >= kMiddleFrom ? SignalBand::Middle : SignalBand::Strong;
}

}  // namespace vorn::mobile
