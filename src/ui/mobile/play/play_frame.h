// The heads-up display of the play stage.
#pragma once

namespace vorn::mobile {

inline constexpr double kSecondsBetweenTracks = 300;

struct PlayFrameState {
  double MusicFrequency = kSecondsBetweenTracks;  // seconds until the next background track
  bool TraceBlockIsShow = false;                  // the host is pointing at the tutorial's block
  bool AutoOpenPlayerInfo = true;                 // the player list opens by itself once others are present
};
inline PlayFrameState playFrameState;

}  // namespace vorn::mobile
