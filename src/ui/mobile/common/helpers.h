// Small questions and guards that many screens share.
#pragma once

#include <string>
#include <string_view>

#include "host/frame.h"
#include "host/platform.h"
#include "host/world_desc.h"
#include "ui/mobile/common/shared_state.h"

namespace vorn::mobile {

// False, after a toast, while an upload holds the connection.
bool CanUseNet();

// True, after a toast, when the text holds a banned word.
bool CheckFilterString(std::string_view text);
void ClearBannedName(Frame* nameEdit);  // the same test, on an edit box

// False, after a toast, for a nickname that is blank, banned or taken.
bool AcceptNickname(std::string_view name);

// False, after a notice, when the player has as many worlds of their own as are allowed.
bool HasRoomForOwnWorld();

// The account number as it is shown.
std::string GetMyUin();

// Days are counted from the epoch, not in local time.
constexpr bool IsSameDay(EpochSeconds first, EpochSeconds second) {
  return first / kSecondsPerDay == second / kSecondsPerDay;
}

// Whether the player has a copy of that shared world from before this version.
bool hasUpdate2ShareVersion(WorldId sharedWorld, int shareVersion);

// The archive record of the world being played, if there is one.
const WorldDesc* CurWorldDesc();

bool InMainMenu();
bool InCreativeMode();  // false outside a world

bool InRoom();
bool IsRoomOwner();
bool IsRoomGuest();

// Tells the room's guests, and takes the action a moment later, so that the notice gets out first.
void NotifyGuestsThen(LeaveAction action);

void PlayUiSound(std::string_view path);

// Readies the picture that the pause menu shows.
void GameSnapshot();

}  // namespace vorn::mobile
