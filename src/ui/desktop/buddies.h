// What the buddy list, its chat window and its view window share.
#pragma once

#include "host/frame.h"

namespace vorn::desktop {

// The buddy who was last right-clicked.
struct BuddySelection {
  Uin CurSelectBuddyUIN = 0;
  Frame* CurSelectBuddyItemFrame = nullptr;
};
inline BuddySelection buddies;

// Between a row and what opens beside it.
inline constexpr double kGapBesideBuddy = 16;

// Opens the chat window on the selected buddy.
void ResetChatContentFrame();

}  // namespace vorn::desktop
