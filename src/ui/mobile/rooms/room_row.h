// One row of the room browser, and its painting.
#pragma once

#include <string>

#include "host/frame.h"
#include "host/room_desc.h"

namespace vorn::mobile {

// The province and the carrier. A number outside their tables is unknown.
std::string NetworkName(int province, int isp);

struct RoomRow {
  Frame *row, *highlight, *picture, *name, *ownerUin;
  Frame *players, *playersIcon, *lock, *lastRoomMark, *favouriteIcon;
  Frame *tag, *tagIcon, *version, *network, *signal, *signalIcon;
  Uin owner = 0;  // of the room that it shows
};

RoomRow FindRoomRow(Frame* row);

// A row that gets another owner's room shows no signal until that room's ping arrives.
void PaintRoomRow(RoomRow& row, const RoomDesc& room);
void PaintRoomSignal(const RoomRow& row, int pingms);

}  // namespace vorn::mobile
