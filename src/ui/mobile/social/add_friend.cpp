// The add-friend screen: following a player by number, and a strip of the players nearby.
#include <array>

#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/social/friends.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int SHOW_NEARBY_PLAYER_MAX = 20;
constexpr StringId kCannotFollowOneself{40};
constexpr StringId kNearbySearchRefused{44};

constexpr double kFirstRowX = 55, kPlaneHeight = 114;
// The pitch is the distance from one row's left edge to the next, used both for placing the rows
// and for sizing the plane.
constexpr ListExtent kStrip{.least = 809, .rowsInView = 4, .pitch = 195};

// Looked up once in AddFriendFrame_OnLoad and reused at each repaint. The pointers are null until
// then.
struct NearbyRow {
  Frame *row, *head;
};

struct State {
  std::array<NearbyRow, SHOW_NEARBY_PLAYER_MAX> rows{};
  double AddFriendTipsShowTime = 2;  // seconds
} state;

std::vector<BuddyFindInfo> getNearbyBuddyInfo() {
  std::vector<BuddyFindInfo> strangers;
  for (int i = 0; i < BuddyManager->getBuddyFindNum(); ++i) {
    const BuddyFindInfo* player = BuddyManager->getBuddyFindInfo(i);
    // Leaves out empty entries and players already followed. The entries are copied, so the result
    // does not point into the manager's list.
    if (player && !IsFriend(player->uin)) strangers.push_back(*player);
  }
  return strangers;
}

void UpdateNearbyPlayerInfo() {
  const std::vector<BuddyFindInfo> nearby = getNearbyBuddyInfo();
  Ui("NearbyPlayerBoxPlane")->SetSize(kStrip.of(static_cast<int>(nearby.size())), kPlaneHeight);
  for (int i = 0; i < SHOW_NEARBY_PLAYER_MAX; ++i) {
    // NthOf counts from 1, hence i + 1, and gives null past the end. With three strangers nearby,
    // rows 0 to 2 are shown and the other 17 are hidden.
    const BuddyFindInfo* player = NthOf(nearby, i + 1);
    state.rows[i].row->SetShown(player != nullptr);
    // The row carries its player's number for the buttons inside it, which read it through their
    // parent. An unused row is set back to 0, which NearbyPlayerAddFriend_OnClick refuses, so no
    // number of an earlier player lingers.
    state.rows[i].row->SetClientID(player ? player->uin : 0);
    if (player) SetHeadIcon(state.rows[i].head, player->model);
  }
}

void AddFriendFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_ADDBUDDY_SUCCESS, GIE_BUDDY_FIND, GE_WATCHBUDDY_SUCCESS, GIE_NET_ANOMALY);
  for (int i = 0; i < SHOW_NEARBY_PLAYER_MAX; ++i) {
    Frame* row = Ui("NearbyPlayer", i + 1);
    state.rows[i] = {row, Ui(row, "HeadIcon")};
    // The rows stand side by side: 55, 250, 445 and so on, one pitch of 195 apart.
    PlaceAt(row, nullptr, kFirstRowX + kStrip.pitch * i, 0);
  }
}

void AddFriendFrame_OnEvent(Frame* self, EventId event) {
  // Other screens listen to the same events, so a hidden screen must leave the answers to them.
  if (!self->IsShown()) return;
  switch (event) {
    case GE_ADDBUDDY_SUCCESS:
      // The same event also answers an unfollow, which must not be announced as a new friend.
      if (IsUnfollowAnswer()) return;
      AnnounceNewFriend();
      // The new friend is no longer a stranger, so the repaint drops them from the strip and the
      // rows behind move up.
      return UpdateNearbyPlayerInfo();
    case GIE_BUDDY_FIND:
      return UpdateNearbyPlayerInfo();
    case GE_WATCHBUDDY_SUCCESS:
      return HandOverToProfile(self);
    case GIE_NET_ANOMALY:
      return ShowGameTips(kRequestFailed);
    default:
      return;
  }
}

void AddFriendFrame_OnShow() {
  ShowFunctionsBarWith("AddFriendFrame");
  Ui("AddFriendFrameContentVornNum")->SetText(AccountManager->getUin());
  // Paints what the manager already holds; a new search starts only with the seek button.
  UpdateNearbyPlayerInfo();
  Ui("AddFriendFrameContentTipsFont")->Clear();
  Hide("AddFriendFrameContentTips");
}

void AddFriendFrame_OnHide() { HideBarAndSpinner(); }

void AddFriendFrameBackBtn_OnClick() {
  Hide("AddFriendFrame");
  Show("FriendFrame");
}

void AddFriendFrameAddFriendBtn_OnClick() {
  const std::optional<Uin> uin = ReadTypedUin(Ui("AddFriendFrameContentEdit"));
  // The order matters: the number is read through the optional only after the first test has shown
  // that there is one. Any check that fails ends the click with no request sent.
  if (!uin || !IsNotYetFollowed(*uin) || !HasRoomToFollow()) return;
  // One's own number is turned away before the network is even looked at.
  if (*uin == AccountManager->getUin()) return ShowGameTips(kCannotFollowOneself);
  if (CanUseNet()) RequestFollow(*uin);
}

void AddFriendFrameContentTips_OnUpdate(Frame* self, double elapsed) {
  state.AddFriendTipsShowTime -= elapsed;
  if (state.AddFriendTipsShowTime < 0) self->Hide();
}

void AddFriendFrameSeekNearbyBtn_OnClick() {
  // The tip is for a search that could not be started. Players found by one that did start are
  // painted when GIE_BUDDY_FIND arrives.
  if (CanUseNet() && !AccountManager->requestBuddyFind()) ShowGameTips(kNearbySearchRefused);
}

void NearbyPlayerToSee_OnClick(Frame* self) {
  // The number belongs to the row, which is the button's parent. When the profile answer arrives,
  // AddFriendFrame_OnEvent hands over to the profile.
  WatchFrom("AddFriendFrame", self->GetParentFrame()->GetClientID());
}

void NearbyPlayerAddFriend_OnClick(Frame* self) {
  const Uin uin = self->GetParentFrame()->GetClientID();
  if (CanUseNet() && HasRoomToFollow() && uin > 0) RequestFollow(uin);
}

}  // namespace

void RegisterAddFriend(Registry& registry) {
  // Drops the frame pointers of an earlier registration; AddFriendFrame_OnLoad has to run again
  // before the strip can be painted.
  state = {};
  VORN_BIND(registry, AddFriendFrame_OnLoad);
  VORN_BIND(registry, AddFriendFrame_OnEvent);
  VORN_BIND(registry, AddFriendFrame_OnShow);
  VORN_BIND(registry, AddFriendFrame_OnHide);
  VORN_BIND(registry, AddFriendFrameBackBtn_OnClick);
  VORN_BIND(registry, AddFriendFrameAddFriendBtn_OnClick);
  VORN_BIND_NOTHING(registry, AddFriendFrameInviteBtn_OnClick);
  VORN_BIND(registry, AddFriendFrameContentTips_OnUpdate);
  VORN_BIND(registry, AddFriendFrameSeekNearbyBtn_OnClick);
  VORN_BIND(registry, NearbyPlayerToSee_OnClick);
  VORN_BIND(registry, NearbyPlayerAddFriend_OnClick);
}

}  // namespace vorn::mobile
