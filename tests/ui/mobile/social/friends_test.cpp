/*
 * Checks following, searching, visiting, liking, downloading from and chatting with other players,
 * as the friends panel, the friend list and the profile show it. The fixture starts every test in
 * the lobby; its helpers follow players through script calls and open the panel or the profile on
 * them. From there the tests tap buttons, then compare toasts, frame texts and the requests that
 * reached the host. Some also change what the host's services hold behind the screen's back, or
 * make an answer late, to see whether the screen still acts on the right player.
 */
#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "standin/services/account/roles.h"
#include "standin/services/archives/archives.h"
#include "standin/services/social/watched_player.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/menu/shared_worlds/downloads.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kAlreadyFollowed{38}, kFollowLimit{39}, kOneself{40}, kFollowRefused{41},
    kNotANumber{3132};
constexpr std::string_view kInfo = "FriendUIFrameRightDownAchiveAchiveInfo";

// Gives the portrait of the first actor on a view's stage, or None while the view has no actor to
// show. The panel test compares it to see who holds the actor.
IconHandle ActorIn(std::string_view view) {
  return static_cast<standin::Widget*>(Ui(view))->extras().stage.actors[0].portrait;
}

class Friends : public GameTest {
 protected:
  Friends() { play("start lobby"); }

  void followStrangers(int count) {
    for (int i = 1; i <= count; ++i)
      play(fmt::format("call Standin_AddPlayer {0} 路人{1} 1 0\n call Standin_Follow {0}", 300000 + i, i));
  }

  void search(std::string_view text) {
    play(fmt::format("type FriendUIFrameLeftEditUin \"{}\"\n tap FriendUIFrameLeftSearchBtn", text));
  }

  void openPanelOn(Uin player) {
    play(fmt::format("call Standin_Follow {}\n tap InteractiveBtn\n wait 1", player));
  }

  // Taps the first row of the friend list, so the player has to be the one listed first, as when
  // nobody else is followed.
  void openProfileOf(Uin player) {
    play(fmt::format("call Standin_Follow {}\n tap GongNengFrameFriendGNBtn", player));
    play("tap Friend1SlidingFrameContentToSeeBtn\n wait 1");
  }

  // A reference to the service's own list, so a test that edits it changes what the panel reads at
  // the next event.
  std::vector<BuddyWorldDesc>& watchedWorlds() { return service<standin::WatchedPlayerService>().worlds(); }
  IconHandle head(int number) { return service<standin::RoleService>().head(number); }
};

// However many the host counts, a list's plane is as long as its thirty rows at most.
TEST_F(Friends, ListsAreNoLongerThanTheirRowsWhateverTheHostCounts) {
  followStrangers(FRIEND_NUM_MAX);
  // An answer is used up by one call, so the scripts repeat it three times for the calls made
  // while a list opens.
  constexpr const char* kHugeCount = "answer getBuddyNum 2147483647\n";
  play(fmt::format("{0}{0}{0}tap InteractiveBtn\nwait 1", kHugeCount));
  // Five rows of 92 make the first 460, and 25 more give thirty rows, 2760 high.
  EXPECT_EQ(Ui("AttentionBoxPlane")->GetHeight(), 460 + 92 * 25);
  play(fmt::format("tap FriendUIFrameLeftArrow\n{0}{0}{0}tap GongNengFrameFriendGNBtn", kHugeCount));
  // Here the first 453 hold four rows and 26 more follow, 3417 in all.
  EXPECT_EQ(Ui("FriendBoxPlane")->GetHeight(), 453 + 114 * 26);
}

TEST_F(Friends, ASearchNeedsTheNumberOfSomebodyNotYetFollowed) {
  openPanelOn(200001);
  // 99999999999 is all digits but too big for 32 bits, and counts as no number; 200001 is refused
  // because openPanelOn has just followed that player. A refused text stays in the box and asks
  // the host nothing.
  const std::pair<std::string, StringId> refused[] = {
      {"", kNotANumber}, {"12ab", kNotANumber}, {"99999999999", kNotANumber}, {"200001", kAlreadyFollowed}};
  for (const auto& [text, toast] : refused) {
    search(text);
    EXPECT_TRUE(callsOf("requestBuddyWatch").empty()) << text;
    EXPECT_EQ(takeToast(), Str(toast)) << text;
    EXPECT_EQ(Ui("FriendUIFrameLeftEditUin")->GetText(), text);
  }
  search("987654");
  play("wait 1\n expect LoadLoopFrame hidden\n expect FriendUIFrameLeftSearch hidden");
  search("100001");
  play("wait 1\n expect FriendUIFrameLeftSearchResultBtnName text 小探险家");
}

// The toasts show the order of the checks. A text that isn't a number is turned away first; with a
// full list, 300007 is still called already followed, while the player's own 100001 hits the limit
// before it is seen to be oneself. The host's own refusal can come only once the request is sent.
TEST_F(Friends, FollowingByNumberChecksInOrder) {
  const auto add = [this](std::string_view text) {
    play(fmt::format("type AddFriendFrameContentEdit {}\n tap AddFriendFrameAddFriendBtn", text));
    return takeToast();
  };
  play("tap GongNengFrameFriendGNBtn\n tap FriendFrameAddFriendBtn");
  EXPECT_EQ(add("谁"), Str(kNotANumber));
  EXPECT_EQ(add("100001"), Str(kOneself));
  play("answer requestBuddyAttention false");
  EXPECT_EQ(add("200001"), Str(kFollowRefused));
  followStrangers(FRIEND_NUM_MAX);
  EXPECT_EQ(add("300007"), Str(kAlreadyFollowed));
  EXPECT_EQ(add("100001"), Str(kFollowLimit));
}

TEST_F(Friends, EveryFollowButtonStopsAtTheLimit) {
  const auto expectRefused = [this](std::string_view button) {
    play(fmt::format("wait 1\n tap {}\n expect-no-call requestBuddyAttention", button));
    EXPECT_EQ(takeToast(), Str(kFollowLimit)) << button;
  };
  followStrangers(FRIEND_NUM_MAX);
  play("tap InteractiveBtn\n wait 1\n tap Attention30\n wait 1");
  search("200001");
  expectRefused("FriendUIFrameLeftSearchResultBtnAddBtn");
  play("tap FriendUIFrameLeftArrow\n tap GongNengFrameFriendGNBtn\n tap FriendFrameAddFriendBtn");
  play("tap AddFriendFrameSeekNearbyBtn");
  expectRefused("NearbyPlayer1AddFriend");
  play("tap NearbyPlayer1ToSee");
  expectRefused("ToSeeFriendFrameInfoAddOrDelFriend");
}

TEST_F(Friends, AnOvertakenAnswerDoesNotStandForThePlayerOnScreen) {
  play("call Standin_Follow 200001\n call Standin_Follow 200002");
  // The first player's answer takes 2 seconds and Attention2 is tapped meanwhile, so it comes in
  // after the second player's and must not replace what is shown.
  play("call Standin_DelayNextPlayerAnswer 2\n tap InteractiveBtn\n tap Attention2\n wait 3");
  play("expect Attention2Checked shown\n expect Achive1Name text 星空漂流");

  play("call Standin_DelayNextPlayerAnswer 1\n tap Attention1");
  search("200003");
  // By 1.1 seconds the late answer for Attention1 is in as well, yet the button must follow the
  // player who was searched for.
  play("wait 1.1\n tap FriendUIFrameLeftSearchResultBtnAddBtn\n expect-call requestBuddyAttention 200003");
  play("wait 1\n expect Achive1Name text 云端小镇");
}

TEST_F(Friends, AProfileActsOnNobodyElsesRecord) {
  openProfileOf(200001);
  // Now the host's watched record belongs to 200002 while the profile still shows 200001, so none
  // of the buttons may send a request.
  service<standin::WatchedPlayerService>().watch(200002);
  for (const char* button : {"AddOrDelFriend", "PraiseBtn", "DownMapBtn"}) {
    play(fmt::format("tap ToSeeFriendFrameInfo{}", button));
    for (const char* request :
         {"requestBuddyAttention", "requestBuddyAttentionDel", "requestAddCreditWorld", "requestDownWorld"}) {
      EXPECT_TRUE(callsOf(request).empty()) << button;
    }
  }
}

TEST_F(Friends, ThePanelBorrowsTheActorsAndGivesThemBack) {
  const std::string_view centre = "FriendUIFrameCenterRoleView";
  // Read before the panel opens, since the panel takes the actor away from the lobby and hands it
  // back only when it closes.
  const IconHandle mine = ActorIn("LobbyFrameRoleView");
  openPanelOn(200007);
  EXPECT_EQ(ActorIn("LobbyFrameRoleView"), IconHandle::None);
  EXPECT_EQ(ActorIn(centre), head(23)) << "the skin, not the role";
  play("tap Attention1DelBtn\n tap MessageBoxFrameLeftBtn\n wait 1");
  EXPECT_EQ(ActorIn(centre), IconHandle::None);
  play("tap FriendUIFrameLeftArrow");
  EXPECT_EQ(ActorIn("LobbyFrameRoleView"), mine);

  play("tap GongNengFrameStoreGNBtn");
  for (const char* tab : {"StoreFrameSkinBtn", "StoreFrameRoleBtn"}) {
    play(fmt::format("tap {}", tab));
    const IconHandle onSale = ActorIn("StoreFrameRoleView");
    play("tap InteractiveBtn");
    EXPECT_EQ(ActorIn("StoreFrameRoleView"), IconHandle::None) << tab;
    play("tap FriendUIFrameLeftArrow");
    EXPECT_EQ(ActorIn("StoreFrameRoleView"), onSale) << tab;
  }
}

TEST_F(Friends, OnlyOpenWorldsAreListedAndTheSelectionOutlivesAShorterList) {
  openPanelOn(200001);
  play("tap Achive4");
  // Two of the three worlds left are open, so the selected fourth row no longer exists: the panel
  // logs this and hides the details until a row is tapped.
  watchedWorlds().resize(3);
  watchedWorlds()[0].open = Sharing::OwnerOnly;
  play("event GE_WATCHBUDDY_SUCCESS\n expect-call clientLog 当前选择的存档下标越界");
  play("expect Achive1Name text 云端自动农场\n expect Achive3 hidden");
  EXPECT_FALSE(IsShown(kInfo));
  play("tap Achive1");
  EXPECT_TRUE(IsShown(kInfo));

  // The copy is needed because assign must not be given a reference into the vector that it
  // overwrites.
  watchedWorlds().assign(12, BuddyWorldDesc(watchedWorlds()[1]));
  play("event GE_WATCHBUDDY_SUCCESS");
  EXPECT_EQ(Ui("DownAchiveBoxPlane")->GetHeight(), 1203);
}

TEST_F(Friends, ADownloadIsRefusedWithItsReason) {
  const auto download = [this] {
    play(fmt::format("tap {}DownBtn", kInfo));
    return takeToast();
  };
  openPanelOn(200005);
  play("answer getNetworkState 0");
  EXPECT_EQ(download(), Str(StringId{19}));
  play("answer requestDownWorld false");
  EXPECT_EQ(download(), Str(StringId{29}));
  play("tap Achive4");
  EXPECT_EQ(download(), "您的游戏版本过低，请更新");

  // The fourth world is still selected and still needs a newer game, so the box shows that the
  // limit on downloads is checked before the version.
  for (int i = 0; i < DownMapMaxNum; ++i) play("call Standin_AddWorld 别人的 0 0 0 200001 -1");
  download();
  EXPECT_EQ(Ui("MessageBoxFrame")->GetClientString(), confirm::kDownloadLimit);
}

TEST_F(Friends, MakingRoomForDownloadsUncoversTheArchives) {
  for (int i = 0; i < DownMapMaxNum; ++i) play("call Standin_AddWorld 别人的 0 0 0 200001 -1");
  play("tap GongNengFrameStoreGNBtn");
  openPanelOn(200001);
  play(fmt::format("tap {}DownBtn\n tap MessageBoxFrameLeftBtn", kInfo));
  play("expect StoreFrame hidden\n tap ArchiveBtn1Delete\n tap MessageBoxFrameRightBtn");

  openProfileOf(200001);
  play("tap ToSeeFriendFrameInfoDownMapBtn\n tap MessageBoxFrameLeftBtn\n tap ArchiveBtn1Delete");
}

TEST_F(Friends, AFollowFromTheProfileIsAnnouncedOnce) {
  play(
      "tap GongNengFrameFriendGNBtn\n tap FriendFrameAddFriendBtn\n tap AddFriendFrameSeekNearbyBtn\n wait "
      "1");
  play("tap NearbyPlayer1ToSee\n wait 1\n tap ToSeeFriendFrameInfoAddOrDelFriend\n wait 0.5");
  // A second announcement would take the Tips2 line, so that line has to be still hidden 1.2
  // seconds after the tap.
  play("expect GameTipsFrame1Tips1Text text 成为你的好友\n wait 0.7\n expect GameTipsFrame1Tips2 hidden");
}

TEST_F(Friends, ANewerVersionIsMarkedAndComesAsANewCopy) {
  openPanelOn(200001);
  play(fmt::format("tap {}DownBtn\n wait 7", kInfo));
  // The copy just downloaded is the last world, and taking one off its share version makes the
  // host's one newer. Downloading again adds a second copy instead of replacing the first.
  --service<standin::ArchiveService>().worlds().back().shareVersion;
  play("tap GongNengFrameStoreGNBtn\n tap InteractiveBtn\n wait 1");
  play(fmt::format("expect {0}Version text 可更新\n tap {0}DownBtn\n expect StoreFrame hidden", kInfo));
  EXPECT_EQ(AccountManager->getMyWorldList()->getDownWorldNum(), 2);
}

TEST_F(Friends, ThreeWorldsADayCanBeLiked) {
  const auto like = [this] {
    play("tap ToSeeFriendFrameInfoPraiseBtn");
    return takeToast();
  };
  openProfileOf(200002);
  for (int left = 2; left >= 0; --left) {
    EXPECT_EQ(like(), fmt::format("点赞成功，今天可用的点赞还有{}个", left));
    EXPECT_EQ(like(), Str(StringId{30}));
    play("tap ToSeeFriendFrameInfoRightArrowBtn");
  }
  // Three likes are spent and the arrow has moved on, so the refusal is now the daily limit's,
  // toast 31, rather than the 30 for a world already liked.
  EXPECT_EQ(like(), Str(StringId{31}));
  EXPECT_EQ(Ui("ToSeeFriendFrameInfoPraiseNum")->GetText(), "479");
}

TEST_F(Friends, AProfileWithoutWorldsHasNoCarousel) {
  openProfileOf(200007);
  for (const char* part : {"MapBkg", "GameModel", "PraiseBtn", "DownMapBtn", "LeftArrowBtn", "RightArrowBtn"})
    EXPECT_FALSE(Ui("ToSeeFriendFrameInfo", part)->IsShown()) << part;
  EXPECT_EQ(Ui("ToSeeFriendFrameInfoAchiPercent")->GetText(), "0.00%");
  EXPECT_EQ(ActorIn("ToSeeFriendFrameRoleView"), head(2)) << "the role, not the skin";
}

TEST_F(Friends, TheChatShowsOneConversationInOrderAndPolls) {
  play("call Standin_Follow 200002\n call Standin_Follow 200003");
  // The last number is the message's age, 60 for the first and 480 for the eighth, so the eighth
  // is the oldest and has to come first in the text.
  for (int i = 1; i <= 8; ++i) play(fmt::format("call Standin_LeaveMessage 200002 第{}条#c12 {}", i, i * 60));
  // The frame takes the partner from its user data, so this has to be set before it is shown.
  Ui("FriendChatFrame")->SetClientUserData(0, 200002);
  Show("FriendChatFrame");
  play("wait 1\n expect-call clearCurChatBuddyNoReadNum 200002");
  play("tap FriendChatFrameSendBtn\n expect-no-call sendBuddyOffLineChat");
  play("type FriendChatFrameChatEdit 这就来\n tap FriendChatFrameSendBtn");
  play(
      "expect-call sendBuddyOffLineChat 200002 这就来\n wait 18\n expect-no-call getBuddyOffLineChat\n wait "
      "2");

  const std::string text = Ui("FriendChatBoxContent")->GetText();
  EXPECT_LT(text.find("第8条"), text.find("第1条"));
  EXPECT_TRUE(text.ends_with("小探险家：这就来")) << text;
  EXPECT_FALSE(Contains(text, "云朵公主"));
  EXPECT_EQ(Ui("FriendChatBoxPlane")->GetHeight(), 495);
  EXPECT_EQ(Ui("FriendChatBox")->getCanMoveTopDistance(), 100);
}

TEST_F(Friends, FollowsAndLikesAreSavedWithTheAccount) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start lobby");
  ASSERT_TRUE(AccountManager->requestBuddyAttention(200002));
  ASSERT_EQ(AccountManager->requestAddCreditWorld(200002, 500007), RatingResult::Accepted);
  play("wait 1");
  restart({.profileFolder = profile.path()});
  play("start lobby");
  EXPECT_TRUE(AccountManager->isBuddy(200002));
  EXPECT_EQ(BuddyManager->getCreditNumToday(), 1);
  restart();
}

}  // namespace
}  // namespace vorn::mobile
