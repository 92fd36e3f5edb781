// The dialog that says what visitors may do in a world.
#pragma once

#include <array>
#include <string_view>

#include "host/types.h"

namespace vorn::desktop {

inline constexpr std::string_view kWorldPicture = "data/1.png";

using AuthFlags = std::array<bool, 3>;

constexpr int PackAuthSetting(AuthFlags flags) { return 1 * flags[0] + 2 * flags[1] + 4 * flags[2]; }

constexpr AuthFlags UnpackAuthSetting(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// Does nothing unless that is one of the player's worlds.
void EditPermissions(WorldId world);

}  // namespace vorn::desktop
