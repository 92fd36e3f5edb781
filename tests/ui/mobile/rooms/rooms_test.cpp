/*
 * Checks the room browser, hosting a world and the list of players in a room, along with the small
 * functions behind them for signal bands, room versions and dates. The Rooms tests open the
 * browser from the lobby, change rooms on the test server and refresh, since a row keeps its old
 * data until a new list arrives. The PlayerList tests start as the host of three guests. Both
 * drive the game with scripted steps and then read widgets, toasts or recorded calls. Order and
 * waits matter, because many cases change something between a request and its answer.
 */
#include <fmt/core.h>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/platform.h"
#include "standin/services/archives/archives.h"
#include "standin/services/rooms/room_list.h"
#include "standin/toolkit/markup.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/play/signal_band.h"
#include "ui/mobile/rooms/extra_data.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using Calls = std::vector<std::string>;

// Their owners' numbers identify the rooms. In a fresh list they stand in rows 1 and 2, so closing
// the first moves the second up to row 1.
constexpr Uin kOpenRoom = 200001, kLockedRoom = 200002;

// Each band includes its lower bound: 99 is strong, 100 middle and 300 weak. A ping of zero or
// less is weak as well, though as a plain number it would look like the best.
TEST(SignalBand, ChangesAtAHundredAndThreeHundredMilliseconds) {
  using enum SignalBand;
  const std::pair<int, SignalBand> cases[] = {{-1, Weak},    {0, Weak},     {1, Strong}, {99, Strong},
                                              {100, Middle}, {299, Middle}, {300, Weak}};
  for (const auto& [ping, band] : cases) EXPECT_EQ(BandOfPing(ping), band) << ping;
}

TEST(ExtraData, OnlyAnObjectWithAVersionTextCounts) {
  EXPECT_EQ(ReadRoomVersion(R"( {"new": [1], "version": "1.\u0032.3"} )"), "1.2.3");
  // The version counts only as a text directly in the outermost object, so a number, a nested
  // object or a list does not do. Bytes that are not UTF-8, a text cut short, 5000 nested lists
  // and a version of a million digits are refused too.
  const std::string broken[] = {
      "",
      R"({"version":"1.0)",
      R"({"autoTag":"生存"})",
      R"({"version":7})",
      R"({"inner":{"version":"1.0.0"}})",
      R"(["version"])",
      R"("version")",
      "{\"version\":\"\xff\xfe\"}",
      R"({"version":"1.0.0","x":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
      R"({"version":")" + std::string(1 << 20, '1') + R"("})"};
  for (const std::string& text : broken) EXPECT_EQ(ReadRoomVersion(text), std::nullopt) << text.substr(0, 40);
}

// A peer may send more than this client writes; only text nested without end is refused.
TEST(ExtraData, LongDataIsReadAndDeepDataIsNot) {
  // Builds an object whose version comes before the nesting. Refusing depth 100 therefore means
  // that the whole text is rejected, even though the version had already been read by then.
  const auto nested = [](int depth) {
    return R"({"version":"1.0.0","x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  EXPECT_EQ(ReadRoomVersion(R"({"version":"1.0.0","notes":")" + std::string(3000, 'a') + "\"}"), "1.0.0");
  EXPECT_EQ(ReadRoomVersion(nested(8)), "1.0.0");
  EXPECT_EQ(ReadRoomVersion(nested(100)), std::nullopt);
}

class Rooms : public GameTest {
 protected:
  Rooms() { play("start lobby\n tap LobbyFrameMultiPlayerBtn\n tap LobbyFrameRoomBtn\n wait 2"); }

  // Gives the server's own record, so a change counts there at once but reaches the browser only
  // with the next refresh(). The owner must have a room, since the result of the search is used
  // unchecked.
  RoomDesc& onServer(Uin owner) { return service<standin::RoomListService>().findRoom(owner)->desc; }
  void refresh() { play("tap RoomFrameListRefreshBtn\n wait 0.3"); }
  // Only taps, without waiting for the answer, so a test can change the server while the join is
  // still under way. Rows count from 1.
  void join(int row) { play(fmt::format("tap RoomListBoxRoom{}\n tap RoomFrameInfoStartGameBtn", row)); }
};

// Major here means the first two numbers: a client at 1.0 accepts 1.0.255 but refuses 1.1.0 and
// 0.255.255. A room without a readable version shows none and can still be joined.
TEST_F(Rooms, OnlyAnotherMajorVersionIsMarkedAndRefused) {
  const struct {
    std::string extraData, shown;
    bool joins;
  } cases[] = {
      {R"({"version":"1.0.255"})", "1.0.255", true},
      {R"({"version":"1.1.0"})", "1.1.0", false},
      {R"({"version":"0.255.255"})", "0.255.255", false},
      {R"({"version":256})", "", true},
      {R"({"autoTag":"生存","version":"1.1.0","mods":")" + std::string(2000, 'm') + "\"}", "1.1.0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraData);
    onServer(kOpenRoom).extraData = c.extraData;
    refresh();
    EXPECT_EQ(Ui("RoomListBoxRoom1Version")->GetText(), c.shown);
    if (!c.shown.empty()) {
      // White marks a version that can be joined; any other colour goes with a refusal.
      EXPECT_EQ(Drawn("RoomListBoxRoom1Version").label.color == kWhite, c.joins);
    }
    // The refused connection keeps the test in the browser for the next case, and its toast proves
    // that the version check let the join through.
    if (c.joins) play("answer requestConnectWorld false");
    join(1);
    EXPECT_EQ(takeToast(), c.joins ? "连接房间失败" : "客户端版本与房间版本不匹配!");
  }
}

TEST_F(Rooms, ARowMarksAFullRoomAndTheHomeNetwork) {
  EXPECT_EQ(Ui("RoomListBoxRoom1Num")->GetText(), "3/6");
  // The text reads as a grey colour code, then 6/6, then the code that ends the colour. Without
  // the parting, the count could be mistaken for 66/6.
  EXPECT_EQ(Ui("RoomListBoxRoom3Num")->GetText(), "#c0606066/6#n");
  EXPECT_EQ(Ui("RoomListBoxRoom8Tag")->GetText(), "创造") << "an extreme room without a label";
  EXPECT_NE(Drawn("RoomListBoxRoom1NetName").label.color, kWhite);
  // Changing the room's network makes it differ from the player's, and the special colour of the
  // name has to disappear.
  ++onServer(kOpenRoom).isp;
  refresh();
  EXPECT_EQ(Drawn("RoomListBoxRoom1NetName").label.color, kWhite);
}

// A version that another major version has coloured white is still marked.
TEST_F(Rooms, AnOwnersTextsShowAsTyped) {
  RoomDesc& room = onServer(kOpenRoom);
  // Names carry colour codes and a line break. The codes must appear as plain characters, and the
  // break becomes a space so that a text keeps to one line.
  room.roomname = "#cffff00官方\n房间";
  room.ownername = "#A003房主";
  room.desc = "第一行\n#c00ff00第二行";
  room.extraData = R"({"version":"#cffffff1.1.0#n"})";
  refresh();
  play("tap RoomListBoxRoom1");
  const std::pair<std::string, std::string> shown[] = {{"RoomListBoxRoom1RoomName", "#cffff00官方 房间"},
                                                       {"RoomListBoxRoom1Version", "#cffffff1.1.0#n"},
                                                       {"RoomFrameInfoRoomName", "#cffff00官方 房间"},
                                                       {"RoomFrameInfoRoleName", "#A003房主"},
                                                       {"RoomFrameInfoDesc", "第一行 #c00ff00第二行"}};
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(Drawn(label).displayedText(), text) << label;
    // The same characters on screen are not enough: each run must also be free of a colour of its
    // own, or an owner could still colour part of the label.
    for (const standin::TextRun& run : standin::ParseMarkup(Drawn(label).label.text)) {
      EXPECT_EQ(run.color, std::nullopt) << label;
    }
  }
  EXPECT_EQ(Drawn("RoomListBoxRoom1Version").label.color, kRed);
}

// A page holds 20 rooms. Exactly 20 could mean that more follow, so the button is offered; the
// next page turns out empty, which brings the toast and removes the button. With 19 it is never
// offered.
TEST_F(Rooms, OnlyAFullPageOffersMore) {
  play("call Standin_KeepNewestRooms 20\n tap RoomListBoxMoreRoomBtn\n wait 0.3");
  EXPECT_EQ(takeToast(), "没有更多房间了");
  // The list was scrolled down to reach the button, so row 1 lies above the top of the screen. An
  // empty page must not throw the player back to the start, while a refresh does.
  EXPECT_LT(Ui("RoomListBoxRoom1")->GetRealTop(), 0) << "the list stays where it was";
  EXPECT_FALSE(IsShown("RoomListBoxMoreRoomBtn"));
  refresh();
  EXPECT_GT(Ui("RoomListBoxRoom1")->GetRealTop(), 0);
  EXPECT_TRUE(IsShown("RoomListBoxMoreRoomBtn"));
  play("call Standin_KeepNewestRooms 19");
  refresh();
  EXPECT_FALSE(IsShown("RoomListBoxMoreRoomBtn"));
}

TEST_F(Rooms, TheServerSaysWhyARoomCannotBeJoined) {
  // The order matters, as all cases share one server: the room must still exist to be filled, and
  // the network comes last because nothing switches it on again.
  const std::pair<std::string, std::string> cases[] = {
      {"call Standin_FillRoom 200001", "房间人数已满"},
      {"call Standin_CloseRoom 200001", "房间已被房主关闭"},
      {"answer getNetworkState 1\n call Standin_SetNetwork 0", "网络异常"}};
  // The scripted answer keeps the lobby's own notice of the lost network out of the way.
  for (const auto& [meanwhile, toast] : cases) {
    join(1);
    // The change happens after the tap and before the answer, so the browser could not have known
    // it and has to show the server's reason. The loading screen goes, and the room's details stay
    // for another try.
    play(meanwhile + "\n wait 0.3");
    EXPECT_FALSE(IsShown("LoadLoopFrame"));
    EXPECT_TRUE(IsShown("RoomFrameInfo"));
    EXPECT_EQ(takeToast(), toast);
  }
}

TEST_F(Rooms, AnExtremeRoomCountsOnlyAsARoomAndNoDialogFollowsThePlayerIn) {
  // The type button is tapped while the join is still running. Its dialog must not be left open
  // over the world once the player is in.
  join(8);
  play("tap RoomFrameListRoomTypeBtn\n wait 0.3");
  EXPECT_EQ(callsOf("statisticsGameEvent"), Calls{"EnterRoomNum"});
  EXPECT_FALSE(IsShown("ArchiveTypeFrame"));
}

TEST_F(Rooms, ThePasswordGoesToTheChosenRoomWhereverTheListHasMovedIt) {
  // Opens the password box for a row, then closes a room and fetches a new list behind it, so that
  // the row numbers shift before the password is entered.
  const auto enterAfterClosing = [this](int row, Uin closed) {
    join(row);
    play(fmt::format("call Standin_CloseRoom {}", closed));
    AccountManager->requestRoomList(GameLabel::All);
    play("wait 1\n type LinkRoomPassWordFramePasswordEdit 错的\n tap LinkRoomPassWordFrameEnterBtn");
    return callsOf("requestConnectWorld");
  };
  // Closing room 1 moves the locked room from row 2 to row 1. The request must still name the
  // locked room, so the box has to remember the owner and not the row. The recorded call holds no
  // password.
  EXPECT_EQ(enterAfterClosing(2, kOpenRoom), Calls{std::to_string(kLockedRoom)}) << "and it isn't logged";
  // Row 1 is now the locked room itself, which closes while its box is open, so there is nobody
  // left to connect to.
  EXPECT_EQ(enterAfterClosing(1, kLockedRoom), Calls{});
}

TEST_F(Rooms, ARowShowsOnlyItsOwnRoomsSignal) {
  // Row 1 passes to room 200002. A late answer for the closed room must leave it without a signal,
  // while 150 ms for its new room shows the middle band.
  play("call Standin_CloseRoom 200001");
  refresh();
  play("event GIE_PING_RESULT pingroom.uin=200001 pingroom.pingms=20");
  EXPECT_FALSE(IsShown("RoomListBoxRoom1NetIcon"));
  EXPECT_EQ(Ui("RoomListBoxRoom1NetDelay")->GetText(), "");
  play(
      "event GIE_PING_RESULT pingroom.uin=200002 pingroom.pingms=150\n expect RoomListBoxRoom1NetDelay text "
      "一般");
}

TEST_F(Rooms, AnswersAfterTheBrowserHasClosedChangeNothing) {
  play("call Standin_AddWorld 青草原 0 0 0 0 1");
  join(1);
  // The join is still unanswered when the player goes on to create a room, so its answer must
  // neither enter a world nor leave the loading screen up. On the way back the list is refused,
  // which leads to the lobby with a toast.
  play(R"(tap RoomFrameListCreateRoomBtn
          wait 2
          expect-no-call requestJoinWorld
          expect LoadLoopFrame hidden
          answer requestRoomList false
          tap CreateRoomFrameBackBtn
          expect LobbyFrame shown
          expect RoomFrame hidden)");
  EXPECT_EQ(takeToast(), "获取房间列表失败，请稍后再试");
}

// A downloaded world keeps the name its author typed, codes and all.
TEST_F(Rooms, AWorldToHostIsNamedAsItsAuthorTypedIt) {
  play(R"(call Standin_AddWorld "#cff0000红#n" 0 0 0 200001 1
          tap RoomFrameListCreateRoomBtn
          expect CreateRoomArchiveBoxArchive1ArchiveName text "#cff0000红#n")");
}

TEST_F(Rooms, FavouritesSurviveARestart) {
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  // Row 1 is tapped twice, so it ends up unmarked, and row 2 once. Both changes have to be in the
  // profile that the next start reads.
  play(R"(start lobby
          tap LobbyFrameMultiPlayerBtn
          tap LobbyFrameRoomBtn
          wait 1
          tap RoomListBoxRoom1Collect
          tap RoomListBoxRoom2Collect
          tap RoomListBoxRoom1Collect)");
  restart({.profileFolder = profile.path()});
  play("start lobby");
  EXPECT_FALSE(AccountManager->getAccountData()->isCollectUin(kOpenRoom));
  EXPECT_TRUE(AccountManager->getAccountData()->isCollectUin(kLockedRoom));
  // The folder is deleted at the end of this body while the fixture lives on, so the game is first
  // restarted without it.
  restart();
}

// The extreme world cannot be hosted and takes no row, so row 30 is 世界30. It has index 30 in the
// archive all the same, because the extreme world holds index 0.
TEST_F(Rooms, TheFirstThirtyWorldsCanBeHostedUnderTheirOwnLabel) {
  play("call Standin_AddWorld 极限 2 0 0 0 1");
  for (int i = 1; i <= 32; ++i) play(fmt::format("call Standin_AddWorld 世界{} 0 0 0 0 1", i));
  service<standin::ArchiveService>().worlds()[30].gameLabel = GameLabel::Circuits;
  play(R"(tap RoomFrameListCreateRoomBtn
          tap CreateRoomArchiveBoxArchive1
          scroll CreateRoomArchiveBox 3
          expect CreateRoomFrameSet hidden
          expect CreateRoomArchiveBoxArchive30ArchiveName text 世界30
          tap CreateRoomArchiveBoxArchive30
          type CreateRoomFrameSetRoomNameEdit 工坊
          type CreateRoomFrameSetPasswordEdit 芝麻开门
          type CreateRoomFrameSetDescEdit 欢迎)");
  // Deleting the first world moves all others down one place while the form is open. The room must
  // still start the world that was tapped, 1031, which works only if its id was kept and not its
  // position.
  AccountManager->requestDeleteWorld(standin::kFirstWorldId);
  play("tap CreateRoomFrameSetStartGameBtn\n expect-call requestEnterWorld 1031");
  // The tag comes from the label of the world itself, and the version is the client's own. The
  // password typed above does not appear in the recorded call.
  EXPECT_EQ(callsOf("createRoom"), Calls{R"(0 工坊 6 欢迎 {"autoTag":"电路","version":"1.0.0"} 5)"});
}

TEST_F(Rooms, AWorldShowsItsDateFromADayAfterItWasPlayed) {
  // The 3725 seconds are 1:02:05, and 40 days after 1 January 1970 is 10 February. One second
  // short of a full day still gives the time; the full day gives the date. Zero stands for a world
  // never played.
  constexpr EpochSeconds kPlayed = 40 * kSecondsPerDay + 3725;
  EXPECT_EQ(DateOrTimeText(kPlayed, kPlayed + kSecondsPerDay - 1), "01:02:05");
  EXPECT_EQ(DateOrTimeText(kPlayed, kPlayed + kSecondsPerDay), "1970/2/10");
  EXPECT_EQ(DateOrTimeText(0, kPlayed), "未登录过");
}

class PlayerList : public GameTest {
 protected:
  // The room and its guests are set up before the frame is shown again, so that the list is filled
  // from them. Rows 1 to 3 are then 200001 to 200003.
  PlayerList() {
    play(R"(start world
            call Standin_SetMultiPlayer 1
            call Standin_AddRoomPlayer 200001
            call Standin_AddRoomPlayer 200002
            call Standin_AddRoomPlayer 200003)");
    Show("PlayMainFrame");
    play("wait 0.2");
  }

  static std::string Part(int row, std::string_view suffix) {
    return fmt::format("MultiPlayerInfoInfoPlayer{}{}", row, suffix);
  }
};

// Each health point is 9.8 wide up to 20 points, so 15 gives 147, 8 gives 78.4, and 40 stops at
// 196. Green turns yellow by 8 and red by 7. At zero the bar goes but its background stays.
TEST_F(PlayerList, TheHealthBarFollowsThePlayer) {
  const struct {
    int hp;
    double width;
    Color color;
  } cases[] = {
      {40, 196, {0, 255, 0}}, {15, 147, {0, 255, 0}}, {8, 78.4, {255, 255, 0}}, {7, 68.6, {255, 0, 0}}};
  for (const auto& c : cases) {
    play(fmt::format("call Standin_SetRoomPlayerHp 200001 {}\n wait 0.1", c.hp));
    EXPECT_NEAR(Ui(Part(1, "Hp"))->GetWidth(), c.width, 0.01);
    EXPECT_EQ(Drawn(Part(1, "Hp")).look.tint, c.color) << c.hp;
  }
  play("call Standin_SetRoomPlayerHp 200001 0\n wait 0.1");
  EXPECT_FALSE(IsShown(Part(1, "Hp")));
  EXPECT_TRUE(IsShown(Part(1, "HpBkg")));
}

TEST_F(PlayerList, TheOwnerKeepsEverySignalAndAGuestOnlyTheLatest) {
  // The second signal of 200002 replaces its first, while that of 200001 stays beside it. Once the
  // player is a guest, a new signal clears those of all other rows.
  play(R"(event GIE_LAST_PING lastPing.uin=200001 lastPing.lastPing=50
          event GIE_LAST_PING lastPing.uin=200002 lastPing.lastPing=50
          event GIE_LAST_PING lastPing.uin=200002 lastPing.lastPing=300)");
  EXPECT_TRUE(IsShown(Part(1, "NetStrength")));
  EXPECT_TRUE(IsShown(Part(2, "NetWeak")));
  EXPECT_FALSE(IsShown(Part(2, "NetStrength")));
  play("call Standin_SetMultiPlayer 2\n event GIE_LAST_PING lastPing.uin=200002 lastPing.lastPing=100");
  EXPECT_FALSE(IsShown(Part(1, "NetStrength")));
  EXPECT_TRUE(IsShown(Part(2, "NetMiddle")));
}

TEST_F(PlayerList, AFoldedListOpensOnTheLatestSignal) {
  // With 200001 gone, 200003 moves up to row 2 while the list is folded. Its signal has to follow
  // the player and show in that row on opening.
  play(R"(tap MultiPlayerInfoSwitch
          call Standin_RemoveRoomPlayer 200001
          event GIE_LAST_PING lastPing.uin=200003 lastPing.lastPing=50
          tap MultiPlayerInfoSwitch)");
  EXPECT_TRUE(IsShown(Part(2, "NetStrength")));
  EXPECT_FALSE(IsShown(Part(1, "NetStrength")));
}

TEST_F(PlayerList, AKickReachesThePlayerWhoWasNamedOrNobody) {
  // The question was asked about row 2, which holds another player by the time it is confirmed.
  // The kick must go to 200002, the one who was named.
  play(R"(tap MultiPlayerInfoInfoPlayer2KickPlayerBtn
          call Standin_RemoveRoomPlayer 200001
          tap MessageBoxFrameLeftBtn
          wait 1)");
  EXPECT_EQ(callsOf("requestRoomKickPlayer"), Calls{"200002"});
  // Here the named player leaves before the confirmation, so nobody may be kicked, though the row
  // has been taken by someone else. A guest gets no question at all, only the toast.
  play(R"(call Standin_AddRoomPlayer 200004
          tap MultiPlayerInfoInfoPlayer1KickPlayerBtn
          call Standin_RemoveRoomPlayer 200003
          tap MessageBoxFrameLeftBtn
          wait 3
          expect-no-call sendToClientKickInfo
          expect-no-call requestRoomKickPlayer
          call Standin_SetMultiPlayer 2
          tap MultiPlayerInfoInfoPlayer1KickPlayerBtn
          expect MessageBoxFrame hidden
          wait 0.1
          expect GameTipsFrame1Tips1Text text 踢人失败)");
}

TEST_F(PlayerList, EachKickWaitsItsOwnHalfSecond) {
  // The second kick is confirmed 0.3 seconds after the first. With one shared timer it would push
  // the first back or replace it.
  play(R"(tap MultiPlayerInfoInfoPlayer1KickPlayerBtn
          tap MessageBoxFrameLeftBtn
          wait 0.3
          tap MultiPlayerInfoInfoPlayer3KickPlayerBtn
          tap MessageBoxFrameLeftBtn
          wait 0.5)");
  EXPECT_EQ(callsOf("requestRoomKickPlayer"), Calls{"200001"});
  play("wait 0.3");
  // The record still holds the first call, as waiting does not empty it, so both appear in the
  // order they were confirmed.
  EXPECT_EQ(callsOf("requestRoomKickPlayer"), (Calls{"200001", "200003"}));
}

// The map, the hidden interface and the room panel all hide the list; the kick still comes half a second
// later.
TEST_F(PlayerList, AKickGoesOutWhateverShows) {
  // Each wait of 0.7 seconds outlasts the half second of delay. The timer must not hang on the
  // list being updated, since a hidden frame would then hold the kick back or lose it.
  play(R"(tap MultiPlayerInfoInfoPlayer1KickPlayerBtn
          tap MessageBoxFrameLeftBtn
          tap CompassOpenMap
          wait 0.7
          expect-call requestRoomKickPlayer 200001
          tap MapFrameBackBtn
          tap MultiPlayerInfoSwitch
          tap MultiPlayerInfoInfoPlayer1KickPlayerBtn
          tap MessageBoxFrameLeftBtn
          key Escape
          tap SetMenuFrameGameSetBtn
          tap GameSetFrameBaseHideUISwitch
          expect MultiPlayerInfo hidden
          wait 0.7
          expect-call requestRoomKickPlayer
          tap UIHideFrame
          tap InteractiveBtn
          tap RoomUIFrameRightPlayerInfoPlayer1ContentKickBtn
          tap MessageBoxFrameLeftBtn
          wait 0.7
          expect-call requestRoomKickPlayer)");
}

}  // namespace
}  // namespace vorn::mobile
