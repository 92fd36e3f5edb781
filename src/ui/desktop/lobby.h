// The lobby, for the screens that lead into it.
#pragma once

namespace vorn::desktop {

struct LobbyState {
  bool IsFirstLogin = false;  // until the new player has chosen a kind of game
};
inline LobbyState lobby;

void HideLobbyPopFrames();

}  // namespace vorn::desktop
