// The chosen room's panel in the room browser, and the road from its start button into the room.
#pragma once

#include "host/room_desc.h"

namespace vorn::mobile {

void OnConnectAnswer(RoomResult result);

}  // namespace vorn::mobile
