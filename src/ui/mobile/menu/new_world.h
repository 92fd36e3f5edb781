// What every way of creating a world has in common.
#pragma once

#include "host/frame.h"
#include "ui/mobile/common/pending_work.h"

namespace vorn::mobile {

inline constexpr Color kChosenModeColor{246, 196, 23};
inline constexpr Color kUnchosenColor{96, 96, 96};

// The mode carries over from the simple screen to the advanced one.
struct WorldChoice {
  WorldType CurNewWorldType = WorldType::Survival;
  Terrain CurNewWorldTerrType = Terrain::Huge;
};

inline WorldChoice worldChoice;

// Shows the loading screen and asks for the world. When the host refuses, the lobby comes back.
bool RequestNewWorld(const NewWorld& world);
// The statistics of a world that is being entered: a new one, and any. Extreme worlds aren't counted.
void CountNewWorld(WorldType type);
void CountWorldEntry(WorldType type);

// For the two creation screens.
void ChooseWorldType(WorldType type, Frame* nameEdit);  // also proposes a name that fits it
void PaintWorldOption(Frame* button, bool chosen, Color chosenColor);
void StartChosenWorld(Frame* screen, Terrain terrain, std::string_view seed);

}  // namespace vorn::mobile
