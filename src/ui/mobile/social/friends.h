// The rules that every screen about other players shares. A friend is a player whom the account follows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/buddy_manager.h"
#include "host/frame.h"

namespace vorn::mobile {

// The user-data slot in which a row, its buttons or the chat frame carry a player's number.
inline constexpr int kUinSlot = 0;

inline Uin UinOf(const Frame* frame) { return frame->GetClientUserData(kUinSlot); }

bool IsFriend(Uin uin);

// The steps of a follow, which each button takes in its own order. Each fails with a toast.
std::optional<Uin> ReadTypedUin(const Frame* editBox);
bool IsNotYetFollowed(Uin uin);
bool HasRoomToFollow();
bool RequestFollow(Uin uin);

// All but the first of those steps, and then the spinner.
void FollowAndWait(Uin uin);

// These are about the GE_ADDBUDDY_SUCCESS being delivered, which answers follows and unfollows alike.
bool IsUnfollowAnswer();
void AnnounceNewFriend();

void AskToUnfollow(Uin uin);

// A screen fetches a player's profile under its own name, and gives way to it when that answer arrives.
void WatchFrom(std::string_view screen, Uin uin);
void HandOverToProfile(Frame* screen);

// The watched player's worlds that are shared with everybody; none without a profile.
std::vector<BuddyWorldDesc> OpenWorldsOfWatched();

// In play the functions bar belongs to the HUD, and stays.
void HideBarAndSpinner();

// Keeps the friends' data and their offline messages fresh while a screen shows.
class FriendsPoll {
 public:
  void askNow();
  void tick(double elapsed);

 private:
  static constexpr double kPeriod = 20;
  double secondsLeft_ = kPeriod;
};

}  // namespace vorn::mobile
