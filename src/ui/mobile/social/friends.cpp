// Following, unfollowing and watching other players.
#include "ui/mobile/social/friends.h"

#include "host/account_manager.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Checks who is already followed, sends follow, unfollow and watch requests through
// AccountManager, and leaves the answers to event handlers in the screens. A follow step that
// fails returns false after its toast, so callers chain the steps and stop at the first failure. A
// screen that fetches a profile leaves its name in navigation.ForFrameName, and HandOverToProfile
// compares that name to decide which screen gives way.
constexpr StringId kUnfollowQuestion{36};
constexpr StringId kAlreadyFollowed{38};
constexpr StringId kFollowLimit{39};
constexpr StringId kFollowRefused{41};
constexpr StringId kNotANumber{3132};

// Runs once the box from AskToUnfollow is confirmed; numbers[0] is the player whom that call put
// in.
void Unfollow(const BoxData& data) {
  if (AccountManager->requestBuddyAttentionDel(data.numbers[0])) Show("LoadLoopFrame");
}

}  // namespace

bool IsFriend(Uin uin) {
  for (int i = 0, count = AccountManager->getBuddyNum(); i < count; ++i) {
    if (AccountManager->getBuddyUin(i) == uin) return true;
  }
  return false;
}

std::optional<Uin> ReadTypedUin(const Frame* editBox) {
  const std::optional<Uin> uin = ParseUin(editBox->GetText());
  if (!uin) ShowGameTips(kNotANumber);
  return uin;
}

bool IsNotYetFollowed(Uin uin) {
  if (!AccountManager->isBuddy(uin)) return true;
  ShowGameTips(kAlreadyFollowed);
  return false;
}

bool HasRoomToFollow() {
  if (AccountManager->getBuddyNum() < FRIEND_NUM_MAX) return true;
  ShowGameTips(kFollowLimit);
  return false;
}

bool RequestFollow(Uin uin) {
  if (AccountManager->requestBuddyAttention(uin)) return true;
  ShowGameTips(kFollowRefused);
  return false;
}

void FollowAndWait(Uin uin) {
  // The order decides the toast: an already followed player gets that message even when the list
  // is full. The spinner needs an accepted request.
  if (IsNotYetFollowed(uin) && HasRoomToFollow() && CanUseNet() && RequestFollow(uin)) Show("LoadLoopFrame");
}

// The event carries a nickname only for a follow, so an empty one means an unfollow.
bool IsUnfollowAnswer() { return CurEventBody().addBuddy.nickName.empty(); }

void AnnounceNewFriend() { ShowGameTips(LiteralText(CurEventBody().addBuddy.nickName) + "成为你的好友"); }

void AskToUnfollow(Uin uin) {
  MessageBox(BoxType::Delete, kUnfollowQuestion, confirm::kDeleteFriend, {.numbers = {uin}});
}

void WatchFrom(std::string_view screen, Uin uin) {
  if (!CanUseNet() || uin <= 0 || !AccountManager->requestBuddyWatch(uin)) return;
  // Written after the request is accepted, so a refused one leaves the earlier origin in place.
  navigation.ForFrameName = screen;
  Show("LoadLoopFrame");
}

void HandOverToProfile(Frame* screen) {
  if (navigation.ForFrameName != screen->GetName()) return;
  screen->Hide();
  Hide("GongNengFrame", "LoadLoopFrame");
  Show("ToSeeFriendFrame");
}

std::vector<BuddyWorldDesc> OpenWorldsOfWatched() {
  std::vector<BuddyWorldDesc> worlds;
  BuddyInfo* profile = BuddyManager->getWatchBuddyInfo();
  // The null test sits in the loop condition, so a missing profile gives an empty list.
  for (int i = 0; profile && i < profile->getWorldNum(); ++i) {
    const BuddyWorldDesc* world = profile->getWorldDesc(i);
    if (world && world->open == Sharing::Everybody) worlds.push_back(*world);
  }
  return worlds;
}

void HideBarAndSpinner() {
  if (InMainMenu()) Hide("GongNengFrame");
  Hide("LoadLoopFrame");
}

void FriendsPoll::askNow() {
  AccountManager->getBuddyOffLineChat();
  // Starts a full period again instead of carrying the overshoot: at -0.3 the next wait is 20
  // seconds, not 19.7.
  secondsLeft_ = kPeriod;
}

void FriendsPoll::tick(double elapsed) {
  secondsLeft_ -= elapsed;
  if (secondsLeft_ < 0) askNow();
}

void RegisterFriends(Registry& /*registry*/) { OnConfirm(confirm::kDeleteFriend, {.left = Unfollow}); }

}  // namespace vorn::mobile
