// The variables that screens of several folders read and write.
#pragma once

#include <string>

#include "host/achievement_mgr.h"
#include "host/types.h"

namespace vorn::mobile {

// What a room's owner does once the guests have been told.
enum class LeaveAction { None, MainMenu, ExitGame, Stay };

struct RoomState {
  LeaveAction LeaveRoomType = LeaveAction::None;
  double SendMsgWaitTime = 0;  // seconds until that action; above 0 only while one waits
  bool IsCustomGameEnd = false;
  bool IsLanRoom = false;  // which rooms the browser lists
};
inline RoomState roomState;

struct PlayState {
  int CUR_WORLD_MAPID = 0;          // 0 the world's main map, above 0 an instance map
  int ShortCut_SelectedIndex = -1;  // from 0; -1 none
  bool IsOpenTrack = false;         // the tracker follows the main tasks
  AchievementScope AchievementFrameType = AchievementScope::Account;
};
inline PlayState playState;

inline bool OnInstanceMap() { return playState.CUR_WORLD_MAPID > 0; }

// An empty name means none.
struct Navigation {
  std::string CurShowFrameName;  // the page that shows with the functions bar outside play
  std::string ForFrameName;      // the frame that asked for a player's profile, and to which it returns
  Uin SearchWatchUin = 0;        // the player whose profile opens the search page when it arrives
};
inline Navigation navigation;

// The charge under way, from the moment a pack is chosen until it is credited or fails.
struct PendingCharge {
  int payVornCoinNum = 0;          // the pack's coins; 0 none
  std::string payProductId = "0";  // the ids of the last payment result; "0" none
  std::string payTradeId = "0";
};
inline PendingCharge pendingCharge;

}  // namespace vorn::mobile
