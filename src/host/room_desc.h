// The record of a multiplayer room, and the room server's answers.
#pragma once

#include <string>

#include "host/types.h"
#include "host/world_desc.h"

namespace vorn {

enum class RoomGameType { Survival = 1, Creative, Extreme };

// `roomseverdata.result` of GIE_RSCONNECT_RESULT.
enum class RoomResult {
  Unreachable = 2,
  LoggedIn = 3,
  ServerLost = 5,
  Connected = 9,
  Full,
  WrongPassword,
  Closed,
};

// `room.result` of GIE_UPDATE_ROOM.
enum class RoomListResult { Listed = 1, NothingFound };

inline constexpr int kRoomsPerPage = 20;

// Everything here was written by a stranger's client.
struct RoomDesc {
  std::string roomname;
  Uin owneruin = 0;  // identifies the room
  std::string ownername;
  int nplayers = 0;
  int maxplayers = 0;
  std::string password;  // empty: an open room. Never shown or logged.
  std::string extraData;
  GameLabel gamelabel = GameLabel::None;
  RoomGameType gametype = RoomGameType::Survival;
  int province = 0;  // 0 unknown
  int isp = 0;       // the network's carrier; 0 unknown
  WorldId owid = 0;
  std::string desc;
};

// The room's own label, or else the one that goes with its game type.
inline GameLabel DisplayLabel(const RoomDesc& room) {
  if (room.gamelabel != GameLabel::None) return room.gamelabel;
  switch (room.gametype) {
    case RoomGameType::Survival:
      return GameLabel::Survival;
    case RoomGameType::Creative:
    case RoomGameType::Extreme:
      return GameLabel::Creative;
  }
  return GameLabel::None;
}

// A newer client may send a game type that this one doesn't know.
constexpr bool IsKnown(RoomGameType type) {
  return type >= RoomGameType::Survival && type <= RoomGameType::Extreme;
}

constexpr WorldType WorldTypeOf(RoomGameType type) {
  if (type == RoomGameType::Extreme) return WorldType::Extreme;
  return type == RoomGameType::Creative ? WorldType::Creative : WorldType::Survival;
}

}  // namespace vorn
