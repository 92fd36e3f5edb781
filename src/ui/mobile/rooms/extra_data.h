// The small JSON object that a room's owner attaches to it, and that tells other clients the room's version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/world_desc.h"

namespace vorn::mobile {

std::string MakeExtraData(GameLabel label);

// None for anything but a small object whose version is a text.
std::optional<std::string> ReadRoomVersion(std::string_view extraData);

// Clients can play together whatever the lowest byte of their versions holds.
bool IsCompatibleVersion(std::string_view version);

}  // namespace vorn::mobile
