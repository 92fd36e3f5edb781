/*
 * Checks how a row's state is worked out from a world record, and how the lobby behaves under a
 * player's hands. The row state tests call RowStateOf directly; the others use a fixture that
 * starts the lobby, then run scripts of taps, waits, events and expectations in order. Worlds come
 * in through script calls, and results are read from widgets, recorded host calls and the shared
 * archives object. Several tests add or delete worlds between two steps, because rows shift while
 * world ids do not. The waits matter: they decide what has happened by the next step.
 */
#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/platform.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_row.h"

namespace vorn::mobile {
namespace {

using enum RowButton;

// Because the two percentages differ, a case shows which one was used. The player's own download
// reads the stored 55, somebody else's reads the transferred 30, and a paused one has 55 in its
// text but 30 on its bar.
TEST(ArchiveRowState, FollowsOwnerSharingAndTransfer) {
  constexpr int kTransferred = 30, kStored = 55;
  constexpr Uin kMe = 7, kOther = 8;
  // Cases may leave out the trailing fields, which then mean an empty text and no percentage. A {}
  // in the upload column likewise means that no upload bar is expected.
  const struct {
    Uin author;
    Sharing open;
    Transfer transfer;
    RowState::Buttons buttons;
    std::string downloadText;
    std::optional<int> upload, download;
  } cases[] = {
      {kMe, Sharing::None, Transfer::Idle, {Delete, Share}},
      {0, Sharing::OwnerOnly, Transfer::Idle, {Cancel, Update}},
      {kMe, Sharing::Everybody, Transfer::NoLocalData, {Delete}},
      {kMe, Sharing::None, Transfer::Uploading, {CancelUpload, UploadPause}, "", kTransferred},
      {kMe, Sharing::Everybody, Transfer::UploadPaused, {CancelUpload, Upload}, "", kTransferred},
      {kMe, Sharing::Everybody, Transfer::Downloading, {Delete, LoadPause}, "正在下载：55%", {}, kStored},
      {kOther, Sharing::None, Transfer::NoLocalData, {Delete, Author}},
      {kOther, Sharing::None, Transfer::Downloading, {Delete, LoadPause}, "正在下载：30%", {}, kTransferred},
      {kOther, Sharing::None, Transfer::Waiting, {Delete, LoadPause}, "等待下载", {}, kTransferred},
      {kOther, Sharing::None, Transfer::DownloadPaused, {Delete, Load}, "暂停下载：55%", {}, kTransferred},
  };
  for (const auto& c : cases) {
    // Names the failing case by its index in the table, since the expectations below are the same
    // for all of them.
    SCOPED_TRACE(&c - cases);
    const RowState state = RowStateOf({.open = c.open,
                                       .openpushtype = c.transfer,
                                       .openpushprocess = kTransferred,
                                       .owneruin = kMe,
                                       .realowneruin = c.author},
                                      kStored);
    EXPECT_EQ(state.buttons, c.buttons);
    EXPECT_EQ(state.downloadText, c.downloadText);
    EXPECT_EQ(state.uploadPercent, c.upload);
    EXPECT_EQ(state.downloadPercent, c.download);
    // An author of 0 counts as the player's own: the second case has it and expects foreign to be
    // false.
    EXPECT_EQ(state.foreign, c.author == kOther);
  }
}

TEST(ArchiveRowState, ExtremeAndTutorialWorldsCanOnlyBeDeleted) {
  const RowState failed = RowStateOf({.worldtype = WorldType::Extreme, .flag = kWorldFailedFlag}, 0);
  EXPECT_EQ(failed.buttons, RowState::Buttons{Delete});
  EXPECT_TRUE(failed.failed);
  // One above the flag is not a failure, so the flag is a value to match and not a lower bound.
  EXPECT_FALSE(RowStateOf({.worldtype = WorldType::Extreme, .flag = kWorldFailedFlag + 1}, 0).failed);

  // The upload is there to be overruled: on an ordinary world of the player's own it would bring
  // up the upload buttons, as in the table above.
  const RowState tutorial = RowStateOf({.worldid = NewbieWorldId, .openpushtype = Transfer::Uploading}, 0);
  EXPECT_EQ(tutorial.buttons, RowState::Buttons{Delete});
  EXPECT_EQ(tutorial.note, RowNote::SwipeHint);
}

class Lobby : public GameTest {
 protected:
  Lobby() { play("start lobby"); }

  // One world for each entry, last played that many days ago.
  void addWorlds(const std::vector<int>& days) {
    // Worlds are appended, so in an empty list the nth entry becomes row n. The tests below rely
    // on this when they name rows.
    for (const int ago : days) play(fmt::format("call Standin_AddWorld 世界 0 0 0 20001 {}", ago));
  }

  void deleteRow(int row) {
    // Deletes as a player does, with the row's button and then the box's left one. The wait lets
    // the host carry it out, so that callers can check the list straight away.
    play(fmt::format("tap ArchiveBtn{}Delete\ntap MessageBoxFrameLeftBtn\nwait 1", row));
  }
};

TEST_F(Lobby, LastLoginCountsUniversalDays) {
  constexpr EpochSeconds kHour = 3600, kMidnight = 20000 * kSecondsPerDay;
  // The current time is 01:00 on day 20000. Two hours earlier is already yesterday because
  // midnight lies between, 26 hours earlier falls on day 19998 and so is two days ago, and 30 days
  // are capped at seven. A time of 0 means never played.
  const std::pair<EpochSeconds, std::string> cases[] = {{0, "未登录过"},
                                                        {kMidnight + 5 * 60, "00:05"},
                                                        {kMidnight - kHour, "昨天"},
                                                        {kMidnight - 25 * kHour, "2天前"},
                                                        {kMidnight - 30 * kSecondsPerDay, "7天前"}};
  for (const auto& [played, text] : cases)
    EXPECT_EQ(LastLoginText(played, kMidnight + kHour), "上次登录   " + text);
}

TEST_F(Lobby, DefaultRowIsTheLastPlayedOrTheNewestDownload) {
  // Neither of these worlds qualifies as last played, so the index is 0, which stands for no
  // selection.
  addWorlds({-1, -1});
  SetDefaultArchiveBtn();
  EXPECT_EQ(archives.SelectArchiveIndex, 0);

  // These become rows 3 to 14. The two worlds played two days ago are rows 10 and 11, and the
  // first of them wins the tie.
  addWorlds({5, 5, 5, 5, 5, 5, 5, 2, 2, 5, 5, 5});
  SetDefaultArchiveBtn();
  EXPECT_EQ(archives.SelectArchiveIndex, 10);
  EXPECT_EQ(Ui("ArchiveBox")->getCanMoveTopDistance(), 1008);

  // With the flag set the choice is the last row, the newest of the 14 worlds, although others
  // were played later.
  archives.IsDownWorld = true;
  SetDefaultArchiveBtn();
  EXPECT_EQ(archives.SelectArchiveIndex, 14);

  // There are 24 worlds now but row 24 is hidden, so the newest one has no row to select. Falling
  // back to a world played today would give a row number instead of 0.
  addWorlds(std::vector(10, 0));
  SetDefaultArchiveBtn();
  EXPECT_EQ(archives.SelectArchiveIndex, 0);
  play("expect ArchiveBtn23 shown\nexpect ArchiveBtn24 hidden\ntap ArchiveBtn23SlidingFrameContent");
  EXPECT_FALSE(archives.IsDownWorld);
}

TEST_F(Lobby, SelectionStaysWithItsWorld) {
  addWorlds({1, 1, 1, 1, 1});
  play("tap ArchiveBtn4SlidingFrameContent");
  // The chosen world moves from row 4 to row 3 and the index has to follow it. Deleting that world
  // itself then clears the selection.
  deleteRow(2);
  EXPECT_EQ(archives.SelectArchiveIndex, 3);
  deleteRow(3);
  EXPECT_EQ(archives.SelectArchiveIndex, 0);

  play("tap ArchiveBtn3SlidingFrameContent");
  // This deletion goes straight to the host and not through the row's button, so the lobby has to
  // notice it from the changed list.
  AccountManager->requestDeleteWorld(WorldOfRow(3)->worldid);
  play("wait 1");
  EXPECT_EQ(archives.SelectArchiveIndex, 0);
}

TEST_F(Lobby, SelectionSurvivesARefusedDeletionAndOneMadeElsewhere) {
  addWorlds({1, 1, 1, 1});
  // The answer makes the host refuse the next deletion, so row 1 stays. Adding a world afterwards
  // changes the list, and a row remembered from the refused request would wrongly pull the index
  // down to 2.
  play("tap ArchiveBtn3SlidingFrameContent\nanswer requestDeleteWorld false");
  deleteRow(1);
  addWorlds({1});
  EXPECT_EQ(archives.SelectArchiveIndex, 3);

  AccountManager->requestDeleteWorld(WorldOfRow(1)->worldid);
  play("wait 1");
  EXPECT_EQ(archives.SelectArchiveIndex, 2);
}

// Whether a shown frame that is drawn later in the same layer lies over some of this one.
bool DrawnOver(const standin::Widget& widget) {
  // Climbs from the widget to its root and looks at the later siblings on each level, since those
  // are drawn after the whole branch. The overlap is always measured against the original widget,
  // not against the ancestor reached.
  for (const standin::Widget* child = &widget; const standin::Widget* parent = child->parent;
       child = parent) {
    // A branch with a layer of its own is ordered by layers, so siblings further up say nothing
    // about it.
    if (child->layer) return false;
    // Relies on the child being in its parent's list, because the step of one must land just
    // behind it.
    const auto later = std::ranges::find(parent->children, child) + 1;
    for (auto sibling = later; sibling != parent->children.end(); ++sibling) {
      if ((*sibling)->shown() && Overlap(*sibling, &widget)) return true;
    }
  }
  return false;
}

// A transfer's bar shows on the row as it lies, not only once the row is swiped.
TEST_F(Lobby, ARowsProgressBarsLieOverItsCard) {
  play("call Standin_AddWorld 下载中 0 0 4 20001\ncall Standin_AddWorld 上传中 0 1 1");
  int bars = 0;
  for (const char* bar : {"UploadProgressTex", "LoadProgressTex"}) {
    for (int row = 1; row <= 2; ++row) {
      const auto* widget = machine().toolkit().find(fmt::format("ArchiveBtn{}{}", row, bar));
      if (!widget->shown()) continue;
      ++bars;
      EXPECT_FALSE(DrawnOver(*widget)) << widget->name;
    }
  }
  // Hidden bars are skipped above, so without this count the test would also pass if no bar showed
  // at all.
  EXPECT_EQ(bars, 2);
}

TEST_F(Lobby, AnUploadFromAnEarlierRunKeepsItsWorldShut) {
  // The same tap on the start button is tried twice: at first it sends nothing, and after the wait
  // it enters the world.
  play(R"(call Standin_AddWorld 上传中 0 1 1 0 1
          tap ArchiveBtn1SlidingFrameContent
          tap LobbyFrameArchiveFrameStartBtn
          expect-no-call requestEnterWorld
          wait 10
          tap LobbyFrameArchiveFrameStartBtn
          expect-call requestEnterWorld)");
}

TEST_F(Lobby, DeleteQuestionIsAboutTheWorldThatWasNamed) {
  addWorlds({1, 1, 1});
  const WorldId first = WorldOfRow(1)->worldid, named = WorldOfRow(2)->worldid, last = WorldOfRow(3)->worldid;
  play("tap ArchiveBtn2Delete");
  // With the first world gone, the named one moves to row 1 and the last one to row 2. A box that
  // remembered its row would now delete the last world.
  AccountManager->requestDeleteWorld(first);
  play("wait 1\ntap MessageBoxFrameLeftBtn\nwait 1");
  EXPECT_EQ(RowOfWorld(named), 0);
  EXPECT_EQ(RowOfWorld(last), 1);

  // Here the world in question vanishes and a new one takes row 1, so confirming must send nothing
  // rather than hit the newcomer.
  play("tap ArchiveBtn1Delete");
  AccountManager->requestDeleteWorld(last);
  addWorlds({1});
  play("wait 1\ntap MessageBoxFrameLeftBtn\nexpect-no-call requestDeleteWorld");
}

TEST_F(Lobby, UnfinishedTutorialIsResumedWhereverItStandsInTheList) {
  // The ordinary world comes first, so the tutorial is not in row 1 and has to be found by its id.
  addWorlds({1});
  play("call Standin_AddTutorialWorld");
  AccountManager->setNoviceGuideState("noviceteach", false);
  Ui("LobbyFrameArchiveFrame")->Show();
  play("tap MessageBoxFrameLeftBtn\nexpect-call requestEnterWorld 9999999");
}

TEST_F(Lobby, CreateHintWaitsForItsBubble) {
  AccountManager->setNoviceGuideState("noviceteach", false);
  AccountManager->setNoviceGuideState("createworld", false);
  Ui("LobbyFrameArchiveFrame")->Show();
  // Declining the tutorial marks it as done and brings up the create hint. A tap that comes too
  // early leaves the hint standing; after the wait the same tap closes it and the create button
  // starts to blink.
  play(R"(tap MessageBoxFrameRightBtn
          expect-call setNoviceGuideState noviceteach true
          tap LobbyNovice
          expect LobbyFrameArchiveFrameArrow shown
          wait 2
          tap LobbyNovice
          expect LobbyNovice hidden
          expect LobbyFrameArchiveFrameArrow hidden
          expect LobbyFrameArchiveFrameCreateNewWorldBtnBlink shown)");
}

// The back key's menu, and the windows it leads to, open over the hint and take their own taps.
TEST_F(Lobby, TheMenuAndItsWindowsLieAboveTheCreateHint) {
  AccountManager->setNoviceGuideState("createworld", false);
  Ui("LobbyFrameArchiveFrame")->Show();
  // Each tap has to reach its button, which fails if the hint lies on top and takes it. The hint
  // must still be there at the end, so no tap may have closed it.
  play(R"(expect LobbyNovice shown
          key Escape
          tap SetMenuFrameGameSetBtn
          tap GameSetFrameCloseBtn
          expect GameSetFrame hidden
          key Escape
          tap SetMenuFrameContinueBtn
          expect SetMenuFrame hidden
          expect LobbyNovice shown)");
}

// The whole hint, its bubble too, is drawn under the menu and the window that it opens.
TEST_F(Lobby, TheMenuAndItsWindowsAreDrawnOverTheWholeCreateHint) {
  AccountManager->setNoviceGuideState("createworld", false);
  Ui("LobbyFrameArchiveFrame")->Show();
  const auto expectOverHint = [&](std::string_view window) {
    SCOPED_TRACE(window);
    const std::vector<standin::Widget*>& layers = machine().toolkit().layers();
    // The position in the layer list is the drawing order, later being on top. A name that is not
    // a layer yields the list's size, so without the check a missing window would count as topmost
    // and pass.
    const auto depth = [&](std::string_view name) {
      const auto found = std::ranges::find(layers, machine().toolkit().find(name));
      EXPECT_NE(found, layers.end()) << name;
      return found - layers.begin();
    };
    for (const char* hint : {"LobbyNovice", "LobbyFrameArchiveFrameArrow", "GuideTipsFrame"}) {
      EXPECT_LT(depth(hint), depth(window)) << hint;
    }
  };
  // The wait gives the bubble time to come out, so that it is compared as well.
  play("wait 2\nkey Escape");
  expectOverHint("SetMenuFrame");
  play("tap SetMenuFrameGameSetBtn");
  expectOverHint("GameSetFrame");
}

TEST_F(Lobby, TheRoleInfoShowsNoActivityLevel) {
  play("tap LobbyFrameHeadBtn");
  // The whole text is compared, so a number behind the colon would fail.
  EXPECT_EQ(Drawn("LobbyFrameRoleInfoActiveLevel").displayedText(), "活跃等级:");
}

// One's own nickname, world and room show as everybody else sees them.
TEST_F(Lobby, OnesOwnTextsShowAsTyped) {
  // Holds what a rich text label could take for colour codes; a label that interpreted them would
  // lose characters or change colour.
  constexpr std::string_view kTyped = "#cff0000红#n@";  // as long as a nickname may be
  play(fmt::format(R"(key Escape
          tap SetMenuFrameGameSetBtn
          tap GameSetFrameBaseMotifyNameBtn
          type NickModifyFrameContentNameEdit {0}
          tap NickModifyFrameModifyBtn
          wait 0.1)",
                   kTyped));
  for (const char* label : {"GameTipsFrame1Tips1Text", "LobbyFrameHeadInfoRoleName", "GameSetFrameBaseName"})
    EXPECT_TRUE(DrawsAsTyped(label, kTyped));

  play(fmt::format(R"(wait 3
          tap GameSetFrameCloseBtn
          call Standin_AddWorld {0} 0 1 0 0 0
          tap LobbyFrameHeadBtn
          type LobbyFrameRoleInfoEdit {0}
          tap LobbyFrameRoleInfoModificationBtn)",
                   kTyped));
  for (const char* label : {"LobbyFrameRoleInfoMapName", "LobbyFrameRoleInfoRemark"})
    EXPECT_TRUE(DrawsAsTyped(label, kTyped));

  // The check is on the rich label that displays the description, not on the field typed into. The
  // last tap goes elsewhere first.
  play(fmt::format(R"(tap LobbyFrameRoleInfoCloseBtn
          tap LobbyFrameMultiPlayerBtn
          tap LobbyFrameRoomBtn
          wait 2
          tap RoomFrameListCreateRoomBtn
          tap CreateRoomArchiveBoxArchive1
          type CreateRoomFrameSetDescEdit {0}
          tap CreateRoomFrameSetNumType1)",
                   kTyped));
  EXPECT_TRUE(DrawsAsTyped("CreateRoomFrameSetDescRich", kTyped));
}

// Showing the lobby again while a login to the room server is under way ends that login, and its spinner.
TEST_F(Lobby, ALoginThatTheLobbyEndedLeavesNoSpinner) {
  addWorlds({1});
  // The wait after the logout leaves time for a late login result, which must not open the room
  // screen. The second attempt shows that a fresh login still gets through.
  play(R"(tap LobbyFrameHeadBtn
          tap LobbyFrameMultiPlayerBtn
          tap LobbyFrameLanRoomBtn
          expect LoadLoopFrame shown
          tap LobbyFrameRoleInfoLongBtn
          expect-call logoutRoomServer
          expect LoadLoopFrame hidden
          wait 3
          expect RoomFrame hidden
          tap LobbyFrameMultiPlayerBtn
          tap LobbyFrameRoomBtn
          wait 3
          expect RoomFrame shown)");
}

TEST_F(Lobby, RoomLoginFailuresLeaveTheLobbyUsable) {
  // The answer accepts the login without completing it, so the spinner stays until the script
  // raises an event. One failure comes as a login result and one as a network fault. The last tap
  // folds the room buttons away, which shows that the menu still responds.
  play(R"(tap LobbyFrameMultiPlayerBtn
          answer loginRoomServer true
          tap LobbyFrameRoomBtn
          expect LoadLoopFrame shown
          event GIE_RSCONNECT_RESULT roomseverdata.result=1
          expect LoadLoopFrame hidden
          wait 0.1
          expect GameTipsFrame1Tips1 text 房间服务器连接失败！
          answer loginRoomServer true
          tap LobbyFrameLanRoomBtn
          expect-call loginRoomServer true
          event GIE_NET_ANOMALY
          expect LoadLoopFrame hidden
          tap LobbyFrameMultiPlayerBtn
          expect LobbyFrameRoomBtn hidden)");
}

}  // namespace
}  // namespace vorn::mobile
