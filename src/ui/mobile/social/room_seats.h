// What the room panel needs of its list of players.
#pragma once

#include "host/ui_frame_mgr.h"

namespace vorn::mobile {

// A guest learns the owner's number from the ping reports. Until then it is empty.
inline Frame* OwnerNumberLabel() { return Ui("RoomUIFrameLeftVorn"); }

// Also the button that makes the owner a favourite.
void PaintRoomSeats();

}  // namespace vorn::mobile
