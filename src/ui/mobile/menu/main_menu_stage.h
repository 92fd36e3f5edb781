// The ways into the lobby.
#pragma once

#include <string_view>

namespace vorn::mobile {

inline constexpr std::string_view kThemeMusic = "sounds/music/theme1.ogg";

// Shows the lobby, on its backdrop and at its archive page.
void ShowLobby();

}  // namespace vorn::mobile
