// Another player's profile: the role, the figures, and a carousel of the worlds that the player shares.
#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/menu/carousel.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"
#include "ui/mobile/social/friend_download.h"
#include "ui/mobile/social/friends.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Shows the profile that the host is currently watching, with its worlds copied into state for the
// carousel to step through. state.player records whose profile was painted, and the follow, like
// and download buttons do nothing unless ShownProfile finds that the host still holds the same
// player. An accepted follow is reported later by an event, while an unfollow is painted at once.
// The back button reads navigation.ForFrameName to find the screen to return to.
constexpr StringId kNoLikesLeft{31};
constexpr StringId kUnfollowed{42};
constexpr StringId kUnfollowCaption{63};

constexpr double kNameGap = 10;
constexpr double kOneLineNameY = 27, kWrappedNameY = 10;

constexpr std::string_view kCarousel[] = {"MapBkg",     "GameModel", "MapName", "DownMapBtn",
                                          "PraiseFont", "PraiseBtn", "Remark",  "RemarkBkg"};

struct State {
  Uin player = 0;
  ModelActor* actor = nullptr;  // the one in the role view
  std::vector<BuddyWorldDesc> t_shareMapInfo;
  // Stays -1 until the first opening turns the carousel to 1.
  int CurShowShareMapIndex = -1;  // from 1
  Bounce bounce;
} state;

Frame* Info(std::string_view suffix = {}) { return Ui("ToSeeFriendFrameInfo", suffix); }

// Null once the host has dropped it, or a late answer has put somebody else's in its place.
BuddyInfo* ShownProfile() {
  BuddyInfo* profile = BuddyManager->getWatchBuddyInfo();
  return profile && profile->getUin() == state.player ? profile : nullptr;
}

// Null when no world stands at the index, which callers must check before reading it.
const BuddyWorldDesc* ShownWorld() { return NthOf(state.t_shareMapInfo, state.CurShowShareMapIndex); }

// The caption names what a click will do, not how things stand now.
void PaintFollowButton(bool followed) {
  Info("AddOrDelFriendName")->SetText(followed ? Str(kUnfollowCaption) : "添加好友");
}

void SetRoleActor(ModelActor* actor) {
  Frame* view = Ui("ToSeeFriendFrameRoleView");
  ReplaceActor(view, state.actor, actor);
  // Closing the screen passes null, and then there is nothing to animate.
  if (actor) view->playActorAnim(kIdleAnimation);
}

void TurnCarouselTo(int index) {
  // Stored first, because ShownWorld below looks the world up by this index.
  state.CurShowShareMapIndex = index;
  ShowCarouselArrows(Info(), index, static_cast<int>(state.t_shareMapInfo.size()));
  const BuddyWorldDesc* world = ShownWorld();
  Frame* icon = Info("GameModel");
  Frame* name = Info("MapName");
  icon->SetShown(world != nullptr);
  name->SetText(world ? LiteralText(world->owname) : "", kCarouselNameColor);
  Info("Remark")->SetText(world ? LiteralText(world->memo) : "", kWhite);
  // With no world, the icon is hidden and both texts are emptied by now. That happens on opening
  // with an empty list, which still turns to index 1.
  if (!world) return;
  SetWorldTypeIcon(icon, world->owtype);
  // Placed only after SetText, since the line count depends on the new name. A name of two lines
  // starts at 10 instead of 27, which leaves room for the second line.
  name->SetPoint(Anchor::TopLeft, icon, Anchor::TopRight, kNameGap,
                 name->GetTextLines() > 1 ? kWrappedNameY : kOneLineNameY);
}

// It shows the role, never a skin.
void PaintProfile(BuddyInfo& profile) {
  // Set before the rest, because the number label, the follow caption and later ShownProfile go by
  // it.
  state.player = profile.getUin();
  SetRoleActor(RoleActor(profile.getModel()));
  SetHeadIcon(Ui("ToSeeFriendFrameRoleHeadIcon"), profile.getModel());
  Ui("ToSeeFriendFrameRoleName")->SetText(LiteralText(profile.getNickName()));
  Ui("ToSeeFriendFrameRoleUin")->SetText(state.player);
  Ui("ToSeeFriendFrameJewelFont")->SetText(profile.getDiamond());
  PaintFollowButton(IsFriend(state.player));

  const auto [finishnum, num] = profile.getAchievementInfo();
  Info("AchiPoint")->SetText(profile.getAchievementScore());
  Info("AchiPercent")->SetText(PercentText(Share(finishnum, num)));
  Info("AchiProgressBar")->SetValue(Share(finishnum, num));
  Info("FlowerFont")->SetText(profile.getFlower());
  Info("PraiseNum")->SetText(profile.getCredit());
}

void ToSeeFriendFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  RegisterEvents(self, GIE_NET_ANOMALY, GE_ADDBUDDY_SUCCESS);
}

void ToSeeFriendFrame_OnEvent(Frame* self, EventId event) {
  // The events are registered at load, so they can also arrive while the screen is hidden.
  if (!self->IsShown()) return;
  if (event == GIE_NET_ANOMALY) return ShowGameTips(kRequestFailed);
  // The click handler has already shown the toast and changed the caption for an unfollow.
  if (IsUnfollowAnswer()) return;
  AnnounceNewFriend();
  // The answer may be about somebody other than the player on the screen, so the caption is worked
  // out from the follow list again.
  PaintFollowButton(IsFriend(state.player));
}

void ToSeeFriendFrame_OnShow() {
  ShowFunctionsBarWith("ToSeeFriendFrame");
  // Copied before the loop and TurnCarouselTo, which both depend on whether the list is empty.
  state.t_shareMapInfo = OpenWorldsOfWatched();
  for (const std::string_view suffix : kCarousel) Info(suffix)->SetShown(!state.t_shareMapInfo.empty());
  TurnCarouselTo(1);
  if (BuddyInfo* profile = BuddyManager->getWatchBuddyInfo()) PaintProfile(*profile);
}

void ToSeeFriendFrame_OnHide() {
  SetRoleActor(nullptr);
  HideBarAndSpinner();
}

void ToSeeFriendFrame_OnUpdate() { BounceCarouselArrows(Info(), state.bounce); }

void ToSeeFriendFrameInfoLeftArrowBtn_OnClick() { TurnCarouselTo(state.CurShowShareMapIndex - 1); }

void ToSeeFriendFrameInfoRightArrowBtn_OnClick() { TurnCarouselTo(state.CurShowShareMapIndex + 1); }

void ToSeeFriendFrameInfoAddOrDelFriend_OnClick() {
  if (!ShownProfile()) return;
  if (!IsFriend(state.player)) {
    // IsNotYetFollowed is skipped because this branch has just established it. The caption waits
    // for GE_ADDBUDDY_SUCCESS.
    if (HasRoomToFollow() && CanUseNet()) RequestFollow(state.player);
  } else if (AccountManager->requestBuddyAttentionDel(state.player)) {
    ShowGameTips(kUnfollowed);
    PaintFollowButton(false);
  }
}

void ToSeeFriendFrameInfoPraiseBtn_OnClick() {
  BuddyInfo* profile = ShownProfile();
  if (!profile || !ShownWorld()) return;
  // The like is given to the world on show, but the count it changes on the screen is the player's
  // credit.
  switch (AccountManager->requestAddCreditWorld(state.player, ShownWorld()->owid)) {
    case RatingResult::Accepted:
      // Counts down from the daily allowance: if it were 10 and 3 were spent, the toast would say
      // 7.
      ShowGameTips(
          fmt::format("点赞成功，今天可用的点赞还有{}个", kLikesPerDay - BuddyManager->getCreditNumToday()));
      Info("PraiseNum")->SetText(profile->getCredit());
      return ClientMgr->statisticsGameEvent("Like");
    case RatingResult::AlreadyRated:
      return ShowGameTips(kAlreadyRated);
    case RatingResult::NoneLeftToday:
      return ShowGameTips(kNoLikesLeft);
    case RatingResult::Failed:
      return;
  }
}

void ToSeeFriendFrameInfoDownMapBtn_OnClick() {
  // The check keeps a leftover carousel from starting a download once the host has moved to
  // another profile.
  if (ShownProfile()) DownLoadWorld(ShownWorld());
}

void ToSeeFriendFrameBackBtn_OnClick() {
  Hide("ToSeeFriendFrame");
  // A copy, so that handlers run by the Show calls below cannot change the name halfway through.
  const std::string origin = navigation.ForFrameName;
  // Without a recorded screen, or with a name that getglobal does not find, the way back leads to
  // the friend list.
  if (origin.empty() || !getglobal(origin)) return Show("FriendFrame");
  // A page inside the lobby needs its parent first: for "LobbyFrameMoreGame" this shows
  // LobbyFrame, and the next line shows the page itself.
  if (Contains(origin, "LobbyFrame")) Show("LobbyFrame");
  Show(origin);
  // The caption means "back to the list", so the page was left in its view of followed players.
  // The rank and type buttons are hidden and that view is refreshed to match.
  if (Contains(origin, "LobbyFrameMoreGame") &&
      Contains(Ui("LobbyFrameMoreGameAttentionBtnName")->GetText(), "返回列表")) {
    Hide("LobbyFrameMoreGameRankBtn", "LobbyFrameMoreGameTypeBtn");
    UpdateMoreGameAttentionInfo();
  }
}

}  // namespace

void RegisterProfile(Registry& registry) {
  // Clears the actor, the worlds and the player that an earlier registration may have left behind.
  state = {};
  VORN_BIND(registry, ToSeeFriendFrame_OnLoad);
  VORN_BIND(registry, ToSeeFriendFrame_OnEvent);
  VORN_BIND(registry, ToSeeFriendFrame_OnShow);
  VORN_BIND(registry, ToSeeFriendFrame_OnHide);
  VORN_BIND(registry, ToSeeFriendFrame_OnUpdate);
  VORN_BIND(registry, ToSeeFriendFrameInfoLeftArrowBtn_OnClick);
  VORN_BIND(registry, ToSeeFriendFrameInfoRightArrowBtn_OnClick);
  VORN_BIND(registry, ToSeeFriendFrameInfoAddOrDelFriend_OnClick);
  VORN_BIND(registry, ToSeeFriendFrameInfoPraiseBtn_OnClick);
  VORN_BIND(registry, ToSeeFriendFrameInfoDownMapBtn_OnClick);
  VORN_BIND(registry, ToSeeFriendFrameBackBtn_OnClick);
  VORN_BIND_NOTHING(registry, ToSeeFriendFrameCollectBtn_OnClick);
  VORN_BIND_NOTHING(registry, shareMapDownMapBtn_OnClick);
}

}  // namespace vorn::mobile
