/*
 * Drives the desktop front end through short scripts that tap, type, drag and wait, then checks
 * what the widgets show, which host operations were recorded and what the item grids hold. The
 * lobby tests cover login, world and buddy lists and the layout of what opens over them. The play
 * tests cover what happens in a running world, and the slot tests start with the backpack already
 * open. State builds up within a test: a script goes on from where the one before left the
 * program, so the order of the play calls matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "standin/profile.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/actors.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"
#include "ui/desktop/permissions.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr ItemId kDirt = 101, kRock = 104, kPickaxe = 11011, kHelmet = 12201, kLeggings = 12203;
// The hand is a grid like the others, so the tests fill and read it with the same helpers as a
// backpack slot.
constexpr GridIndex kHand = MOUSE_PICKITEM_INDEX;

class DesktopLobby : public DesktopTest {};

TEST_F(DesktopLobby, AnAccountOutlivesTheProgramAndOnlyItsPasswordOpensIt) {
  const TempFolder folder;
  // The script takes the password before the button, the reverse of the lambda's own parameters.
  // Each call starts the program again on the same folder, so what one attempt knows of an earlier
  // one can only come from the files there.
  const auto send = [&](const char* button, const char* password) {
    restart({.desktop = true, .profileFolder = folder.path()});
    play(fmt::format("type LoginFrameUserNameEdit mia\ntype LoginFramePasswordEdit {}\ntap {}\nwait 1",
                     password, button));
    return AccountManager->isLogin();
  };
  ASSERT_TRUE(send("RegisterBtn", "open-sesame"));
  play("type CreateRoleFrameNickEdit 米娅\ntap CreateRoleEnterBtn\nwait 1");
  // The password must not stand in the profile as it was typed.
  EXPECT_THAT(standin::ReadFile(machine().profile().path()), Not(HasSubstr("open-sesame")));

  // A second registration of the same name has to fail without replacing the password, which the
  // last login with the first password confirms.
  EXPECT_FALSE(send("RegisterBtn", "another"));
  EXPECT_FALSE(send("LoginBtn", "another"));
  EXPECT_FALSE(send("LoginBtn", "\"\""));
  EXPECT_TRUE(send("LoginBtn", "open-sesame"));
  play("expect TitleBarRoleNickName text 米娅\nexpect SingleGameFrame shown");
  // The folder goes out of scope at the end of the test, so the program is first started again
  // without it.
  restart();
}

// The title screen shows beside the login from the start. The lobby that it gives way to lies under the login
// screen until somebody logs in.
TEST_F(DesktopLobby, EachTitleButtonAsksForItsKindOfWorld) {
  // A request carries the typed name 家 second and the typed seed 7 last. Between the buttons only
  // the first and third values differ: flat gives 0 and 0, normal 0 and 1, open 1 and 1. Only the
  // first entry names std::pair, since the bare braces after it give the deduction no type of
  // their own.
  for (const auto& [button, request] : {std::pair{"FlatWorldBtn", "0 家 0 7"},
                                        {"NormalWorldBtn", "0 家 1 7"},
                                        {"OpenWorldBtn", "1 家 1 7"}}) {
    restart({.desktop = true});
    play(fmt::format(R"(expect LoginScreenFrame shown
                        expect TitleFrame shown
                        type CreateWorldNameInput 家
                        type CreateWorldSeedInput 7
                        tap {}
                        expect LobbyFrame shown
                        expect TitleFrame hidden)",
                     button));
    EXPECT_THAT(callsOf("requestCreateWorld"), ElementsAre(request));
    // The login screen still takes input after the title screen has given way to the lobby, and
    // the request goes out although no password was typed.
    play("type LoginFrameUserNameEdit mia\ntap LoginBtn\nexpect-call requestLogin mia");
  }
}

// A world asked for before anybody logged in belongs to the account that logs in next, so the creative one
// is there to be played.
TEST_F(DesktopLobby, AQuickWorldAskedForBeforeALoginIsTheNextAccounts) {
  restart({.desktop = true});
  play(R"(type CreateWorldNameInput 家
          tap OpenWorldBtn
          type LoginFrameUserNameEdit mia
          type LoginFramePasswordEdit pw
          tap RegisterBtn
          wait 1
          type CreateRoleFrameNickEdit 米娅
          tap CreateRoleEnterBtn
          wait 1
          tap BottomBarMyGameBtn
          expect MyGamesFrameCreateRec1Name text 家
          tap TitleBarMultiGameBtn
          tap MyWorldListItem1
          tap LobbyEnterWorldBtn
          wait 2
          expect ShotcutFrame shown)");
  // A world that failed to start ends the test here, before the next line would follow a null
  // pointer.
  ASSERT_NE(CurWorld, nullptr);
  EXPECT_TRUE(CurWorld->isCreativeMode());
}

// A downloaded world keeps the name its author typed, codes and all.
TEST_F(DesktopLobby, ThePermissionsNameAWorldAsItsAuthorTypedIt) {
  play(R"(start lobby
          call Standin_AddWorld "#cff0000红#n" 0 0 0 200001 1
          tap SingleGameFrameRec1RecordInvite
          expect AuthSettingFrameName text "#cff0000红#n")");
}

// The nickname contains a colour code and its end mark, which a label could take for markup. It is
// 8 + 1 + 2 + 1 = 12 characters long, and both labels have to draw all of them.
TEST_F(DesktopLobby, OnesOwnNicknameShowsAsTyped) {
  constexpr std::string_view kTyped = "#cff0000红#n@";  // as long as a nickname may be
  play(fmt::format(R"(type LoginFrameUserNameEdit mia
          type LoginFramePasswordEdit open-sesame
          tap RegisterBtn
          wait 1
          type CreateRoleFrameNickEdit {}
          tap CreateRoleEnterBtn
          wait 1
          tap BottomBarBuddyBtn)",
                   kTyped));
  for (const char* label : {"TitleBarRoleNickName", "BuddyListFrameMyNick"})
    EXPECT_TRUE(DrawsAsTyped(label, kTyped));
}

// World 1003 starts in the third row. Deleting 1001 moves it up to the second, and both the open
// dialog and the selection have to stay with the world, not with the row number.
TEST_F(DesktopLobby, ASelectionFollowsItsWorldAndADialogOutlivesIt) {
  play("start lobby");
  for (int i = 0; i < 5; ++i) play(fmt::format("call Standin_AddWorld w{} 0 0 0 0 1", i));
  play("tap SingleGameFrameRec3RecordInvite");
  AccountManager->requestDeleteWorld(1001);
  play("tap AuthSettingConfirm\nexpect-call requestSetWorldPermits 1003");
  EXPECT_TRUE(Ui("SingleGameFrameRec2Record")->IsChecked());

  // The dialog is opened for 1003 again and the world is deleted beneath it. Confirming must then
  // ask the host for nothing, and the enter button has no selection left to act on.
  play("tap SingleGameFrameRec2RecordInvite");
  AccountManager->requestDeleteWorld(1003);
  play(R"(tap AuthSettingConfirm
          expect-no-call requestSetWorldPermits
          tap SingleGameFrameEnterBtn
          expect-no-call requestEnterWorld)");
  EXPECT_EQ(UnpackAuthSetting(13), (AuthFlags{true, false, true}));
}

// A row's id must be one of its own list's: the ninth world mustn't be chosen through a row that shows none.
TEST_F(DesktopLobby, AWorldRowWithAnIdOutsideItsListIsALoggedFaultAndChoosesNothing) {
  play("start lobby");
  // With ten worlds there is a ninth one to find, so the id 9 has to be refused by the check on
  // the row and not for want of a world.
  for (int i = 0; i < 10; ++i) play(fmt::format("call Standin_AddWorld w{} 0 0 0 0 1", i));
  play("tap TitleBarMultiGameBtn");
  Frame* row = Ui("MyWorldListItem1");
  for (const int id : {0, 9, 100, 109}) {
    row->SetClientID(id);
    // The handler is run directly with the altered row as its self. ElementsAre accepts exactly
    // one error a round, so taking the errors must also empty the log for the next id.
    registry().findHandler("WorldListItem_OnClick")->run({.self = row});
    EXPECT_THAT(machine().log().takeErrors(), ElementsAre(HasSubstr(fmt::format("has the id {},", id))));
    play("tap LobbyEnterWorldBtn\nexpect-no-call requestEnterWorld");
  }
}

// Whatever the host answers for a record of the others' open worlds, the lookup stays sound.
TEST_F(DesktopLobby, TheOpenWorldsAreLookedUpAsTheHostAnswers) {
  // Each answer stands in for one lookup. The first two taps on the enter button meet a missing
  // record, and the third, with no answer prepared, goes through, so a failed lookup must not drop
  // the choice.
  play(R"(start lobby
          tap TitleBarMultiGameBtn
          tap OpenWorldListItem1
          answer getWorldDesc 0
          tap LobbyEnterWorldBtn
          expect-no-call requestEnterWorld
          answer findWorldDesc 0
          tap LobbyEnterWorldBtn
          expect-no-call requestEnterWorld
          tap LobbyEnterWorldBtn
          expect-call requestEnterWorld)");
}

// A buddy's record may be gone by the time the list is drawn or a buddy is chosen.
TEST_F(DesktopLobby, TheBuddyListSkipsARecordThatTheHostDoesntHave) {
  play("start lobby\ntap BottomBarBuddyBtn");
  for (const char* record : {"getNormalBuddy", "getCloseBuddy"}) {
    // The one argument fills all three answers, so several lookups in a row find no record when
    // the event has the list drawn again.
    play(fmt::format("answer {0} 0\nanswer {0} 0\nanswer {0} 0\nevent GE_BUDDYLIST_CHANGE", record));
  }
  // The list still reaches its fourth row afterwards, and the menu opens even if the record is
  // missing at the moment of the click.
  play(R"(expect NormalBuddyItem4 shown
          answer getCloseBuddy 0
          press NormalBuddyItem4 right
          release
          expect BuddyOptionTalkBtn shown)");
}

TEST_F(DesktopLobby, TheBarsComeHomeFromASlideThatWasTurnedRound) {
  // After 0.2 s the title bar is still on its way out over the top edge, so cancelling has to turn
  // a slide that hasn't finished. A bar that took its half-way place for home would fail the
  // checks below.
  play("start lobby\ntap SingleGameFrameCreateBtn\nwait 0.2");
  EXPECT_LT(Ui("LobbyFrameTitleBar")->GetRealTop(), 0);
  play("tap NewWorldFrameCancelBtn\nwait 1");
  EXPECT_NEAR(Ui("LobbyFrameTitleBar")->GetRealTop(), 0, 1e-6);
  EXPECT_NEAR(Ui("LobbyFrameBottomBar")->GetRealBottom(), 900, 1e-6);
}

TEST_F(DesktopLobby, ALongChatStaysOnTheScreenAndScrolls) {
  play("start lobby\ntap BottomBarBuddyBtn");
  for (int i = 0; i < 12; ++i) play("call Standin_BuddySays 200006 你好");
  // The last message comes while the chat is open, so the view has to follow it down to the end.
  play("press NormalBuddyItem4 right\nrelease\ntap BuddyOptionTalkBtn\ncall Standin_BuddySays 200006 再见");
  EXPECT_EQ(Ui("BuddyChatFrame")->GetRealBottom(), 900);
  const Frame* talk = Ui("BuddyChatFrameContent");
  EXPECT_EQ(talk->GetTextLines(), 13);
  // Of 12 + 1 = 13 lines, a start of 4 leaves 9 from there to the end. Scrolling by -3 goes back
  // towards the older lines, to 4 - 3 = 1.
  EXPECT_EQ(talk->GetStartDispPos(), 4);
  play("scroll BuddyChatFrameContent -3");
  EXPECT_EQ(talk->GetStartDispPos(), 1);
}

TEST_F(DesktopLobby, WhatOpensBesideABuddyLeavesTheListScrollable) {
  play("start lobby\ntap BottomBarBuddyBtn");
  // The added buddies make the list too long for its frame, which is what brings up the scroll
  // bar. Its right edge is then the limit for both the menu and the chat.
  for (int i = 1; i <= 4; ++i) play(fmt::format("call Standin_AddBuddy 30000{} 伙伴{}", i, i));
  play("expect BuddyListFrameScrollBar shown\npress NormalBuddyItem2 right\nrelease");
  const double barRight = Ui("BuddyListFrameScrollBar")->GetRealRight();
  EXPECT_LE(barRight, Ui("BuddyOptionFrame")->GetRealLeft());
  play("tap BuddyOptionTalkBtn\nexpect BuddyChatFrame shown");
  EXPECT_LE(barRight, Ui("BuddyChatFrame")->GetRealLeft());
}

TEST_F(DesktopLobby, TheMenuOfTheLowestBuddyEndsAboveTheBottomBar) {
  play("start lobby\ntap BottomBarBuddyBtn");
  for (int i = 1; i <= 4; ++i) play(fmt::format("call Standin_AddBuddy 30000{} 伙伴{}", i, i));
  play("scroll BuddyListFrameList 10\npress NormalBuddyItem8 right\nrelease\nexpect BuddyOptionFrame shown");
  // The eighth row must really have been scrolled into view, or the check on its menu would say
  // nothing about the lowest place.
  ASSERT_TRUE(Within(Ui("NormalBuddyItem8"), Ui("BuddyListFrameList")));
  EXPECT_FALSE(Overlap(Ui("BuddyOptionFrame"), Ui("LobbyFrameBottomBar")));
}

class DesktopPlay : public DesktopTest {};

TEST_F(DesktopPlay, TheDeathWindowClosesBeforeTheRevive) {
  play(
      "start world\ncall Standin_Die\nexpect DeathFrame shown\ntap DeathReviveBtn\nexpect DeathFrame hidden");
  // Both operations are gathered from the one record of calls, because separate lists for each
  // couldn't show which came first.
  std::vector<std::string> order;
  for (const auto& call : machine().calls().calls()) {
    if (call.operation == "revive" || call.operation == "setOperateUI") order.push_back(call.operation);
  }
  EXPECT_THAT(order, ElementsAre("setOperateUI", "revive"));
  EXPECT_THAT(callsOf("setOperateUI"), ElementsAre("false"));
}

TEST_F(DesktopPlay, AnAccountItemInHandGrantsWhatItHolds) {
  play("start world\ngive 12963 1\nkey 1\ncall Standin_Use");
  EXPECT_THAT(callsOf("useSpecialItem"), ElementsAre("1000 12963 1"));
}

TEST_F(DesktopPlay, AStashItemUsedInAWorldGoesToTheStash) {
  constexpr ItemId kCrystal = 12961;
  AccountData& account = *AccountManager->getAccountData();
  // Counted before the world starts, so the test relies on a gain of one and not on what the
  // account holds to begin with.
  const int held = account.getAccountItemNum(kCrystal);
  play("start world\ngive 12961 1\nkey 1\ncall Standin_Use");
  EXPECT_THAT(callsOf("useSpecialItem"), ElementsAre("1000 12961 1"));
  EXPECT_EQ(account.getAccountItemNum(kCrystal), held + 1);
}

TEST_F(DesktopPlay, TheRoleBoxCanGiveTheUnlockItemOfARole) {
  // The roll is fixed at 99, which must lead to an unlock item. Which of the three it is stays
  // open, so each of them is accepted.
  play("start world\ngive 12949 1\nkey 1\nanswer randomInt 99\ncall Standin_Use");
  EXPECT_THAT(callsOf("useSpecialItem"), ElementsAre(AnyOf("1000 12971 1", "1000 12972 1", "1000 12973 1")));
}

// The boxes that the phone's set lends close with the world, as on a phone, except a question about paying.
TEST_F(DesktopPlay, LeavingAWorldClosesItsBoxesAndKeepsAQuestionAboutPaying) {
  play("start world");
  for (const std::string_view tag : {"主机关闭房间", "充值成功网络原因失败"}) {
    play(fmt::format("call MessageBox 5 问 {}", tag));
    Show("StoreMsgboxFrame");
    play("call SurviveGame_Quit\nexpect StoreMsgboxFrame hidden");
    // The first tag's box must be gone after leaving, while the second's is still open. The tag is
    // printed on failure because both rounds share this line.
    EXPECT_EQ(IsShown("MessageBoxFrame"), tag == "充值成功网络原因失败") << tag;
  }
}

// A block's window stands over the shortcut bar, whose shortcuts its own grids hold: nothing of the bar shows
// beside it, apart from the key hint to its left.
TEST_F(DesktopPlay, ABlocksWindowCoversTheShortcutBarWhole) {
  play("start world");
  const standin::Toolkit& toolkit = machine().toolkit();
  const standin::Widget& bar = *toolkit.find("ShotcutFrame");
  const std::pair<const char*, const char*> blocks[] = {
      {"800", "CraftingTableFrame"}, {"801", "StorageBoxFrame"}, {"802", "FurnaceFrame"}};
  for (const auto& [block, window] : blocks) {
    play(fmt::format("call Standin_TapBlock {}\nexpect {} shown", block, window));
    // Kept as a copy of the rectangle for this window, to measure every drawn part of the bar
    // against.
    const standin::Rect cover = toolkit.find(window)->rect();
    for (const auto& part : toolkit.widgets()) {
      // Only visible parts with a texture count. Text is left out, and so are plain holders that
      // draw nothing.
      const bool drawn = part->shown() && !part->look.texture.empty() && part->kind != standin::Kind::Text;
      if (!part->isWithin(bar) || !drawn) continue;
      const standin::Rect seen = part->visibleRect();
      // A part lies wholly under the window exactly when cutting it to the window changes nothing;
      // one that sticks out on any side comes back smaller.
      EXPECT_EQ(seen.intersect(cover), seen)
          << window << " leaves " << (part->name.empty() ? "the bar" : part->name) << " in view";
    }
    // Closes this block's window before the next block is tapped.
    play("key E");
  }
}

class DesktopSlots : public DesktopTest {
 protected:
  // The backpack is open when a test body begins, so a test that presses E first closes it.
  DesktopSlots() { play("start world\nkey E"); }

  standin::GridSpace& grids() { return service<standin::GridSpace>(); }
  // Sets the grid directly, without the rules that the mouse follows. An item and count of 0 empty
  // it.
  void put(GridIndex grid, ItemId item, int count) {
    play(fmt::format("call Standin_SetGrid {} {} {}", grid, item, count));
  }

  // In every grid but the crafting result, which is only a promise, and on the ground.
  standin::ItemCounts totals() {
    standin::ItemCounts counts;
    // Steps from the start of one range to the next, up to and including the equipment. Within a
    // range the count runs until the first grid that takes no item, so it relies on each range
    // having no gaps.
    for (GridIndex base = 0; base <= EQUIP_START_INDEX; base += kGridRangeSize) {
      for (GridIndex grid = base; grids().canPutItem(grid); ++grid)
        counts[grids().getGridItem(grid)] += grids().getGridNum(grid);
    }
    for (const standin::Prop& prop : service<standin::Actors>().props()) counts[prop.item] += prop.count;
    return counts;
  }
};

TEST_F(DesktopSlots, TheMousePicksPutsAndSpreads) {
  struct Case {
    int held;
    const char* button;
    std::vector<int> path;        // backpack slots, from 1
    std::vector<int> afterwards;  // the first four of them, then the hand
  };
  // The left button shares the hand out evenly over the slots passed: 10 over three slots is 3
  // each with 1 left in the hand, and passing slot 2 twice counts once. With 2 items the third
  // slot gets nothing. The right button drops one in each slot, so 3 items fill three of four.
  // Slot 9 is skipped, which leaves 10 / 2 = 5 each.
  const Case cases[] = {
      {10, "left", {1}, {10, 0, 0, 0, 0}},      {10, "right", {1}, {1, 0, 0, 0, 9}},
      {10, "left", {1, 2}, {5, 5, 0, 0, 0}},    {10, "left", {1, 2, 3, 2}, {3, 3, 3, 0, 1}},
      {2, "left", {1, 2, 3}, {1, 1, 0, 0, 0}},  {3, "right", {1, 2, 3, 4}, {1, 1, 1, 0, 0}},
      {10, "left", {1, 9, 2}, {5, 5, 0, 0, 0}},  // slot 9 holds something else
  };
  // Slots are named from 1 and grids from 0, so grid 8 is the slot 9 of the last case.
  put(8, kRock, 1);
  for (const Case& test : cases) {
    // Each case needs the four slots empty, since the one before left its items there.
    for (GridIndex grid = 0; grid < 4; ++grid) put(grid, 0, 0);
    put(kHand, kDirt, test.held);
    play(fmt::format("press BackpackItem{} {}", test.path.front(), test.button));
    for (const int slot : test.path) play(fmt::format("move BackpackItem{}", slot));
    // The button is let go away from the slots, so the result comes from the path alone.
    play("move 5 5\nrelease");
    std::vector<int> counts;
    for (const GridIndex grid : {0, 1, 2, 3, kHand}) counts.push_back(grids().getGridNum(grid));
    EXPECT_EQ(counts, test.afterwards) << "case " << &test - cases;
  }
}

TEST_F(DesktopSlots, TheHandHalvesSwapsAndFollowsTheCursor) {
  put(0, kDirt, 5);
  put(1, kRock, 7);
  // Taking half of 5 rounds up: 3 go to the hand and 2 stay. The tap on the second slot then swaps
  // those 3 with the 7 rocks.
  play(R"(move BackpackItem1
          expect ItemTipsFrameText text 泥土
          press BackpackItem1 right
          release
          expect MousePickItemContentCount text 3
          tap BackpackItem2
          expect MousePickItemContentCount text 7
          expect BackpackItem2ContentCount text 3
          move 100 50
          expect ItemTipsFrame hidden)");
  EXPECT_EQ(machine().toolkit().find("MousePickItem")->rect().center(), (standin::Point{100, 50}));
  play("tap BackpackItem3\nexpect MousePickItem hidden");
}

TEST_F(DesktopSlots, AReleaseActsWhereTheCursorIs) {
  put(0, kDirt, 5);
  put(1, kRock, 7);
  play("press BackpackItem1\nmove BackpackItem2\nrelease");
  EXPECT_EQ(grids().getGridItem(1), kDirt);
  // The hand holds rock and the slot dirt, so pressing there and letting go elsewhere must not
  // swap them.
  play("press BackpackItem2\nmove 5 5\nrelease");
  EXPECT_EQ(grids().getGridItem(kHand), kRock);

  put(kHand, kDirt, 2);
  play("press BackpackItem2\nmove 5 5\nrelease\nexpect ItemTipsFrame hidden");
}

TEST_F(DesktopSlots, ArmourGoesOnlyWhereItIsWorn) {
  put(0, kLeggings, 1);
  put(1, kHelmet, 1);
  put(2, kDirt, 4);
  // The leggings are refused by the first equipment slot and must stay in the hand, or the tap on
  // the third would have nothing to put down.
  play("tap BackpackItem1\ntap EquipItemBtn1\ntap EquipItemBtn3");
  play("press BackpackItem2 shift\nrelease\npress BackpackItem3 shift\nrelease");
  EXPECT_EQ(grids().getGridItem(EQUIP_START_INDEX), kHelmet);
  EXPECT_EQ(grids().getGridItem(EQUIP_START_INDEX + 2), kLeggings);
  EXPECT_EQ(grids().getGridItem(SHORTCUT_START_INDEX), kDirt);
  // The leggings have left the first backpack slot free, and that is where the helmet returns.
  play("press EquipItemBtn1 shift\nrelease");
  EXPECT_EQ(grids().getGridItem(0), kHelmet);
}

TEST_F(DesktopSlots, ASlotShowsWearOnlyForWhatWears) {
  put(0, kHelmet, 1);
  play("expect BackpackItem1ContentDurationNum text 80\nexpect BackpackItem1ContentDuration hidden");
  // A fresh helmet shows 80 and no bar. At 40 it is half worn, and the bar appears at a width of
  // 30.
  play("call Standin_SetDurability 0 40\nexpect BackpackItem1ContentDuration shown");
  EXPECT_EQ(Ui("BackpackItem1ContentDuration")->GetWidth(), 30);
  put(0, kDirt, 1);
  play("expect BackpackItem1ContentDurationNum hidden\nexpect BackpackItem1ContentDuration hidden");
  // Equipment buttons count from 1, so the fifth belongs to the grid four past the start of the
  // range.
  play("event GE_BACKPACK_CHANGE backpack.grid_index=8004");
  EXPECT_THAT(callsOf("DebugString"), ::testing::Contains("EquipItemBtn5  grid_index=8004"));
}

TEST_F(DesktopSlots, WhatTheHandHoldsSurvivesTheWindowAndTheStage) {
  put(0, kDirt, 5);
  // Leaving for the main menu with dirt in the hand has to put it back in the bag and save it,
  // since the same world is then entered again and must still have all 5.
  play("tap BackpackItem1\nkey Escape\ntap SetMenuFrameMainMenuBtn\nexpect MousePickItem hidden");
  play("tap SingleGameFrameRec1Record\ntap SingleGameFrameEnterBtn\nwait 2\nkey E");
  EXPECT_EQ(grids().getGridNum(0), 5);

  // With full bags it is thrown, as worn as it was.
  put(kHand, kPickaxe, 1);
  // The rocks fill whatever room the bag has left, so closing the window finds no place for the
  // pickaxe. Exactly one prop may lie on the ground, which also means that the surplus rocks
  // weren't dropped.
  play("call Standin_SetDurability 7000 9\ngive 104 9999\nkey E");
  ASSERT_EQ(service<standin::Actors>().props().size(), 1);
  EXPECT_EQ(service<standin::Actors>().props().front().stack().durability, 9);
  EXPECT_EQ(grids().getGridNum(kHand), 0);
}

TEST_F(DesktopSlots, AStorageWindowWithNothingAttachedIsASingleBox) {
  // Closes the backpack from the fixture. The storage window is then shown directly, not through a
  // block, so no container is attached and hiding it must not detach one.
  play("key E");
  Ui("StorageBoxFrame")->Show();
  EXPECT_EQ(Ui("StorageBoxFrame")->GetHeight(), 676);
  Ui("StorageBoxFrame")->Hide();
  EXPECT_THAT(callsOf("detachContainer"), IsEmpty());
  play("expect BackpackGrids hidden\nexpect PopupUIBlackFrame hidden");
}

TEST_F(DesktopSlots, NoRunOfTheMouseMakesOrLosesAnItem) {
  // None of these is the material of a recipe on its own.
  for (GridIndex grid = 0; grid < 20; ++grid) put(grid, grid % 2 ? kDirt : 12512, 3 * grid + 1);
  for (const ItemId item : {kPickaxe, kHelmet, kHelmet, kLeggings}) play(fmt::format("give {} 1", item));
  const standin::ItemCounts before = totals();

  // The first place lies away from the slots. The others are the centres of the widgets that react
  // to the mouse now, gathered once and used for the whole run.
  std::vector<standin::Point> places{{5, 5}};
  for (const auto& widget : machine().toolkit().widgets()) {
    if (widget->has(standin::Trigger::MouseEnter) && widget->IsShown())
      places.push_back(widget->rect().center());
  }
  standin::Input& input = machine().toolkit().input();
  machine().calls().setRecording(false);
  // A fixed seed gives the same run each time, so a step named in a failure can be reached again.
  std::mt19937 random(7);
  for (int step = 0; step < 10000; ++step) {
    const standin::Point place = places[random() % places.size()];
    // Of 400 rolls, 1 closes and reopens the window, 19 press a number key, 180 move the cursor
    // and 200 work the buttons. Those release a held button first, so a second press never comes
    // on top of one.
    const unsigned roll = random() % 400;
    if (roll == 0) {
      for (const char* key : {"E", "E"}) machine().key(key, true);
    } else if (roll < 20) {
      machine().key(std::to_string(roll % 10), true);
    } else if (roll < 200) {
      input.move(place);
    } else if (const auto held = input.heldButton()) {
      input.release(*held);
    } else {
      input.press(place, roll % 3 ? MouseButton::Left : MouseButton::Right, roll % 7 == 0);
    }
    machine().settle();
    // Checked after every step, even in the middle of a drag, so the first step that makes or
    // loses an item is the one reported.
    ASSERT_EQ(totals(), before) << "step " << step;
  }
}

}  // namespace
}  // namespace vorn::desktop
