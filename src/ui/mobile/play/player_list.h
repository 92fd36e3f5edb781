// What every list of a room's players shares: the health bar, the signal marks and the kick.
#pragma once

#include <array>
#include <optional>

#include "host/frame.h"
#include "ui/mobile/play/signal_band.h"

namespace vorn::mobile {

inline constexpr int kMostOtherPlayers = 5;

// The children that the layout template `PlayerGauges` gives a frame.
struct PlayerGauges {
  Frame *hp, *hpTrack;
  std::array<Frame*, 3> signalMarks;  // in the order of `SignalBand`
};

PlayerGauges FindPlayerGauges(const Frame* row);

// Against the local player's maximum. A creative world has no health bars.
void PaintPlayerHp(const PlayerGauges& gauges, double hp);

// The marks of the row of `player`, for the GIE_LAST_PING being delivered. A guest hears only of the owner,
// so for a guest every other row shows none.
void PaintLastPing(const PlayerGauges& gauges, Uin player);
void PaintSignal(const PlayerGauges& gauges, std::optional<SignalBand> band);

// The owner's button carries its row's number, from 1; anybody else's is hidden.
void PaintKickButton(Frame* button, int row);
// Asks, and then kicks the player who is on that button's row now.
void AskToKickPlayer(const Frame* button);
// The kicks still waiting for their half second belong to the room's game, and end with it.
void DropQueuedKicks();

}  // namespace vorn::mobile
