// The room browser's list: which rooms it holds, their rows, and the one that is chosen.
#pragma once

#include "host/room_desc.h"

namespace vorn::mobile {

inline constexpr int Room_List_Max_Num = 60;

enum class RoomListType { RoomLobby, Search, Collect };

struct RoomListState {
  GameLabel FilterType = GameLabel::All;
  RoomListType CurRoomListType = RoomListType::RoomLobby;
  int CurGetRoomNum = 0;  // the rooms that were already held when the last request went out
  bool RoomListNeedResetPos = true;
  int CurChooseRoomIdx = 0;  // from 1; 0 none
};
inline RoomListState roomList;

inline bool InRoomLobby() { return roomList.CurRoomListType == RoomListType::RoomLobby; }

void FindRoomRows();
void ClearRoomRows();  // so that the last visit's rooms don't show while the first answer is awaited
void UpdateRoomList();
void UpdateNetDelay(Uin uin, int pingms);
void HideRoomHightlightBox();

// The room that was tapped last, wherever a newer answer has put it. Null once it is no longer listed.
const RoomDesc* ChosenRoom();

// Makes the owner a favourite, or no longer one, and says so. True when the owner now is one.
bool ToggleFavouriteOwner(Uin owner);

}  // namespace vorn::mobile
