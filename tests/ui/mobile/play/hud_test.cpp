// The rules and failure paths of the HUD's displays, the chat, death and the battle board.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/player_attrib.h"
#include "host/screen_state.h"
#include "standin/toolkit/toolkit.h"
#include "support/game_test.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/play/death.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class Hud : public GameTest {
 protected:
  // Every Hud test starts inside a running world. A test that needs another kind of world derives
  // from GameTest instead, as the extreme death at the end does.
  Hud() { play("start world"); }

  // Posts the event as the host would and settles the machine before returning, so a caller can
  // read the chat widgets on its next line without a wait.
  void hear(std::string speaker, std::string content, ChatType type = ChatType::Player) {
    machine().post(GE_UPDATE_CHATMSG, {.chat = {type, std::move(speaker), std::move(content)}});
    machine().settle();
  }

  static const std::string& textOf(std::string_view frame) { return Ui(frame)->GetText(); }
};

// Each @self and @other is replaced wherever it stands, and a lone @ that starts neither
// placeholder stays in the text.
TEST(DeathTexts, NamesAreInsertedAsTheyAre) {
  EXPECT_EQ(DeathText("@self、@self和@other@", "甲", "乙"), "甲、甲和乙@");
  // The names themselves look like placeholders. Replacing @self first and then scanning the
  // result for @other would expand the inserted "@other%1" again, so an inserted name must not be
  // read a second time.
  EXPECT_EQ(DeathText("@self被@other击倒", "@other%1", "@self{}"), "@other%1被@self{}击倒");
}

// The player's own name is green and another speaker's is orange, and an empty speaker on a player
// line counts as the player. A system line takes the orange without any name. Braces come through
// untouched, so neither name nor content may be used as a format string.
TEST_F(Hud, ChatLinesAreColouredByTheirSpeaker) {
  hear("", "一");
  hear("小探险家", "二");
  hear("{}阿满", "三{0}");
  // The blocked word comes out as "**" in the expected text, which shows that system lines pass
  // through the word filter too.
  hear("", "四idiot", ChatType::System);
  // An empty message adds no line, and a message heard while the interface is hidden is dropped
  // rather than kept for later. The expected text therefore ends with the fourth line.
  hear("阿满", "");
  IsHideUI = true;
  hear("阿满", "丢了");
  EXPECT_FALSE(IsShown("ChatContentFrame"));
  EXPECT_EQ(textOf("ChatContentText"),
            "#c64de32小探险家：#cffffff一\n#c64de32小探险家：#cffffff二\n#cf4b222{}阿满：#cffffff三{0}\n#"
            "cf4b222四**");
}

TEST_F(Hud, TheFeedFadesAndALineRestoresIt) {
  hear("阿满", "一");
  // At 8.5 seconds the fade is half done: the text is at 0.5 and its background at 0.125, a
  // quarter of that. The tolerances allow for the ticks on which the fade moves.
  play("wait 8.5");
  EXPECT_NEAR(Ui("ChatContentText")->GetBlendAlpha(), 0.5, 0.02);
  EXPECT_NEAR(Ui("ChatContentFrameBkg")->GetBlendAlpha(), 0.125, 0.01);
  hear("阿满", "二");
  EXPECT_EQ(Ui("ChatContentText")->GetBlendAlpha(), 1);
}

TEST_F(Hud, ALongAndHostileChatStaysSmallAndShowsItsNewestLine) {
  // The speaker ends a colour code with bytes that are not valid UTF-8, and the content ends after
  // two bytes of a three-byte character. The 100,000 number signs would also grow if each were
  // escaped, so the length must be cut as well.
  hear("#c\xff\xe4", std::string(100'000, '#') + "\xe4\xb8");
  for (int i = 0; i < 120; ++i) hear("阿满", std::to_string(i));
  const Frame* view = Ui("ChatContentText");
  EXPECT_LT(view->GetText().size(), 10'000U);
  EXPECT_THAT(view->GetText(), EndsWith("119"));
  // The first line in view is the total less the lines that fit, so the feed is scrolled to its
  // very end.
  EXPECT_EQ(view->GetStartDispPos(), view->GetTextLines() - view->GetAccurateViewLines());
}

TEST_F(Hud, ATickThatChangesNothingAsksForNoRedraw) {
  // The buff is there so that a running countdown is on screen. Its label may be written again
  // only when its text differs, or every tick would ask for a redraw.
  play("call Standin_AddBuff 2\nwait 1.1");
  Hide("GongNengFrame");  // its store button twinkles
  const TempFolder folder;
  // The picture is taken after the last change of the set-up, so that the flag read below speaks
  // for the ticks that follow and not for the hiding above.
  play("shot " + folder.path() + "/hud.png");
  machine().advance(5);
  EXPECT_FALSE(machine().toolkit().dirty());
}

// The host's length and elapsed time of a buff may be anything, and what is left of them never wraps.
TEST_F(Hud, ABuffsTimeLeftIsWorkedOutWhateverTheHostCounts) {
  play("call Standin_AddBuff 2");
  auto* buff = const_cast<BuffInfo*>(MainPlayerAttrib->getBuffInfo(0));
  // The casts write into the host's own records, which it hands out as const. Length less elapsed
  // is 2^31 - 1 + 2^31 = 4294967295 ticks, too much for an int, so the subtraction needs a wider
  // type.
  const_cast<BuffDef*>(buff->def)->EffectTicks = std::numeric_limits<int>::max();
  buff->ticks = std::numeric_limits<int>::min();
  // At 20 ticks a second that makes 214748365 seconds, or 3579139 whole minutes. The few ticks
  // that pass during the wait do not change the minutes.
  play("wait 0.2\nexpect PlayerBuff1RemainTime text 3579139m");  // (2^32 - 1) ticks, rounded up to seconds
}

// The host's health may be beyond what a whole number holds, and the bars still read it.
TEST_F(Hud, TheMountsHealthReadsWhateverTheHostGives) {
  play("call Standin_Mount 3404\nexpect RideHpFrameHpFont text 30/30");
  // Emptying the record first makes the count below cover this one event, without the calls that
  // mounting made.
  machine().calls().clear();
  play("event GE_PLAYERATTR_CHANGE");
  const std::size_t readers = callsOf("getHP").size();
  // A fraction is shown as 13 for 12.5, and a value beyond the int range stops at 2147483647.
  // Converting 1e300 to int directly would be undefined behaviour.
  const struct { std::string_view hp, shown; } cases[] = {{"12.5", "13/30"}, {"1e300", "2147483647/30"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    // Every reader of the health on this event gets the same answer.
    for (std::size_t i = 0; i < readers; ++i) play(fmt::format("answer getHP {}", c.hp));
    play("event GE_PLAYERATTR_CHANGE");
    EXPECT_EQ(textOf("RideHpFrameHpFont"), c.shown);
  }
}

TEST_F(Hud, TheBarsFollowThePlayerAndTheMount) {
  // Five of 20 health points gone leave 0.75, and ten of 20 food points gone leave 0.5. A star
  // takes 100 points of experience, so 99950 points are 999 stars with 50 over, which fill the bar
  // to 289.
  play("call Standin_AddHP -5\ncall Standin_AddFood -10\ncall Standin_AddExp 99950");
  EXPECT_EQ(Ui("PlayerHPBar")->GetValue(), 0.75);
  EXPECT_EQ(Ui("PlayerFoodLevelBar")->GetValue(), 0.5);
  EXPECT_EQ(Ui("PlayerExpBarExp")->GetWidth(), 289);
  EXPECT_EQ(textOf("PlayerExpBarStarText"), "999");
  // Fifty more points complete the thousandth star. The label stops counting at 999+, and the
  // finished star plays its sound once.
  play("call Standin_AddExp 50\nexpect PlayerExpBarStarText text 999+");
  EXPECT_THAT(callsOf("playSound2D"), ElementsAre("sounds/ui/info/experience_star.ogg 1"));
  // After the tap on the star the label gives the exact 1000 in place of 999+. The single extra
  // point completes no star, so there is no sound.
  play("tap PlayerExpBarStar\ncall Standin_AddExp 1");
  EXPECT_EQ(textOf("PlayerExpBarStarText"), "1000");
  EXPECT_THAT(callsOf("playSound2D"), IsEmpty());
  Hide("StarConvertFrame");

  play("call Standin_Mount 3404\ncall Standin_ChargeMount 50\nexpect RideChargeFrame shown");
  EXPECT_EQ(Ui("RideChargeFrameCharge")->GetWidth(), 130);
  // The ride button also ends a ride, and the charge bar has to go with it although the charge was
  // never released.
  play("tap PlayMainFrameRide\nexpect RideChargeFrame hidden");
}

TEST_F(Hud, TheNextWorldInheritsNeitherSneakingNorTheOxygenBar) {
  play("tap PlayMainFrameSneak\nexpect-call setSneaking true");
  // Both states are switched on before the world is left, so that anything carried over would show
  // in the next one.
  play("event GE_SHOW_OXYGEN oxygen.show=1\nexpect PlayerOxygenBar shown");
  play("call Standin_Die\ntap DeathBackMainMenuBtn");
  Hide("LobbyFrame");
  // The world is entered through the account manager and not from the lobby's own buttons, which
  // is why the lobby is hidden by hand first.
  AccountManager->requestEnterWorld(1001);
  // The player is still dead on coming back, so the death screen has to be dismissed before the
  // sneak button can be tapped.
  play("wait 2\nexpect PlayerOxygenBar hidden\nexpect DeathFrame shown\ntap DeathReviveBtn");
  // The first tap must send true. Had the button kept its state from the last world, it would send
  // false here and the two taps would come out reversed.
  play("tap PlayMainFrameSneak\nexpect-call setSneaking true");
  play("tap PlayMainFrameSneak\nexpect-call setSneaking false");
}

TEST_F(Hud, ARoomDoesNotInheritTheTaskTracker) {
  // The tracker is checked as shown first, so that its absence in the room means something. The
  // room mode is set before entering, since entering decides which widgets appear.
  play("expect TaskTrackFrame shown\ncall Standin_Die\ntap DeathMainMenuBtn\ncall Standin_SetMultiPlayer 1");
  Hide("LobbyFrame");
  AccountManager->requestEnterWorld(1001);
  play("wait 2\nexpect MultiChatBtn shown\nexpect TaskTrackFrame hidden");
}

TEST_F(Hud, TheDeathRingOnTheMapShrinksAndStartsAgain) {
  play("call Standin_Die\ntap DeathReviveBtn\ntap CompassOpenMap\nwait 0.1");
  Frame* ring = Ui("MapFrameDeathUv");
  ring->SetSize(8, 8);
  // Every tick of 0.05 seconds takes 5 from the side, so 8 becomes 3. Another 5 would leave less
  // than nothing, so the ring starts again at 113 and goes on to 108.
  for (const double side : {3, 113, 108}) {
    play("wait 0.05");
    EXPECT_EQ(ring->GetWidth(), side);
  }
}

TEST_F(Hud, TheButtonsOpenTheirPanelsInTheRightMode) {
  // The mode is set to the wrong one beforehand, as another way into the panel could have left it.
  // The button has to choose the mode itself and not rely on the last value.
  Enchant_Type = EnchantType::Fusion;
  play("tap PlayEnchantBtn\nexpect EnchantFrame shown");
  EXPECT_EQ(Enchant_Type, EnchantType::Random);
  Hide("EnchantFrame");

  // The same holds for the scope of the achievements: opened from play they are the world's,
  // whatever was viewed last.
  playState.AchievementFrameType = AchievementScope::Account;
  play("tap PlayLeftGongNengExtend\ntap PlayLeftGongNengListAchievementBtn");
  play("expect AchievementFrame shown\nexpect PlayLeftGongNengList hidden");
  EXPECT_EQ(playState.AchievementFrameType, AchievementScope::World);
  // The panel ends exactly where the shortcut bar begins, with neither gap nor overlap.
  EXPECT_EQ(Ui("AchievementFrame")->GetRealBottom(), Ui("PlayShortcut")->GetRealTop());
}

// The windows that stay open while the player plays on end above the bars over the shortcut bar.
TEST_F(Hud, WindowsOverPlayLeaveTheStatusBarsInSight) {
  for (const char* window : {"IntroduceFrame", "ArchiveGradeFrame"}) {
    Show(window);
    // Positions grow downwards, so a window is clear of a bar when its bottom is no greater than
    // the bar's top. The place of the oxygen bar is kept free although no event has shown it here.
    for (const char* bar : {"PlayerHPBar", "PlayerFoodLevelBar", "PlayerOxygenBar"})
      EXPECT_LE(Ui(window)->GetRealBottom(), Ui(bar)->GetRealTop()) << window << " " << bar;
    Hide(window);
  }
}

// The battle board's rows follow each other under their side's title, every 82 from 18 below it; the way back
// to the main menu lies below the last, and the board above the shortcut bar.
TEST_F(Hud, TheBattleBoardKeepsItsRowsApartAndClearOfItsButton) {
  Show("BattleFrame");
  const Frame* back = Ui("BattleFrameBackMenu");
  for (const char* side : {"Red", "Blue"}) {
    const Frame* title = Ui("BattleFrame", side, "Title");
    for (int i = 1; i <= 3; ++i) {
      const Frame* row = Ui("BattleFrame", side, "Player", i);
      // The three rows begin 18, 100 and 182 below the title's bottom edge.
      EXPECT_EQ(row->GetRealTop() - title->GetRealBottom(), 18 + (i - 1) * 82) << row->GetName();
      EXPECT_LE(row->GetRealBottom(), back->GetRealTop()) << row->GetName();
    }
  }
  EXPECT_LE(Ui("BattleFrame")->GetRealBottom(), Ui("PlayShortcut")->GetRealTop());
}

// The sun is up at 6 and still at 18, and down at 5 and 20. The special mark goes by the calendar
// day: it shows in the small hours of day 8 and again from 18 o'clock, while the sun still shows,
// but not at 6.
TEST_F(Hud, TheCompassTellsDayFromNightAndMarksEveryFourthNight) {
  const struct {
    int day, hour;
    bool sun, special;
  } cases[] = {{8, 5, false, true},
               {8, 6, true, false},
               {8, 18, true, true},
               {8, 20, false, true},
               {9, 20, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("day {} hour {}", c.day, c.hour));
    // Hours count from the start of day 1, so day 8 at 5 o'clock is 7 * 24 + 5 = 173.
    play(fmt::format("call Standin_SetHour {}\nwait 0.1", (c.day - 1) * 24 + c.hour));
    EXPECT_EQ(IsShown("CompassDay"), c.sun);
    // Exactly one of the two pictures shows at any hour, never both or neither.
    EXPECT_NE(IsShown("CompassNight"), c.sun);
    EXPECT_EQ(IsShown("CompassSpecialNight"), c.special);
  }
  // A record with fewer positions than there are players.
  play("call Standin_AddRoomPlayer 200001\nevent GIE_COMPASS_CHANGE\nexpect CompassPlayer1 hidden");
}

// The board has three rows a side, but the verdict must add up the kills of the whole room. The
// fifth added player, at index 4, scores for blue, and the result turns on those kills alone.
TEST_F(Hud, TheVerdictCountsPlayersWithoutARow) {
  for (Uin player = 200001; player <= 200005; ++player)
    play(fmt::format("call Standin_AddRoomPlayer {}", player));
  const struct {
    int myTeam, fifthBlueKills;
    std::string_view title;
  } cases[] = {{1, 1, "胜利！"}, {1, 2, "平局"}, {1, 3, "惜败"}, {2, 0, "胜利！"}, {0, 0, "惜败"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("team {}, {} kills", c.myTeam, c.fifthBlueKills));
    play(fmt::format("call Standin_SetKills -1 {} 2\ncall Standin_SetKills 4 2 {}", c.myTeam,
                     c.fifthBlueKills));
    play("event GE_CUSTOMGAME_STAGE cgstage.stage=4");
    EXPECT_EQ(textOf("BattleFrameTitle"), c.title);
    EXPECT_EQ(IsShown("BattleFrameDecorate1"), c.title == "胜利！");
  }
  play("call Standin_SetMultiPlayer 2\ntap BattleFrameBackMenu\nexpect LobbyFrame shown");
}

TEST_F(Hud, AMatchThatEndsBehindAHiddenInterfaceStillClosesItsRoom) {
  play("call Standin_SetMultiPlayer 1\ncall Standin_StartMatch 600");
  HideAllUI();
  // Nothing is tapped after the match ends, because a hidden interface has no button to offer. The
  // 16 seconds alone must lead back to the lobby, so the countdown cannot depend on the board
  // being visible.
  play("call Standin_EndMatch\nwait 16\nexpect LobbyFrame shown");
}

TEST_F(Hud, TheMonumentReplacesAPanelAndGoesAtATap) {
  play("tap PlayMainFrameBackpack");
  Show("MonumentFrame");
  play("expect BackpackFrame hidden\ntap MonumentFrame\nexpect MonumentFrame hidden");
}

TEST_F(Hud, TheBossBarCopesWithAnyHealth) {
  constexpr MobId kDragon = 3502;
  const auto widthAt = [&](int hp) {
    play(fmt::format("event GIE_UPDATE_BOSS_STATE bossstate.id={} bossstate.hp={}", kDragon, hp));
    return Ui("BossHpFrameHp")->GetWidth();
  };
  // Half of 300 health gives half the full width of 552, and 900 health is held at the full width.
  EXPECT_EQ(widthAt(150), 276);
  EXPECT_EQ(widthAt(900), 552);
  // A definition with a life of zero would make the share a division by zero. The bar is empty
  // instead.
  const_cast<MonsterDef*>(DefMgr->getMonsterDef(kDragon))->Life = 0;
  EXPECT_EQ(widthAt(10), 0);
  play("event GIE_UPDATE_BOSS_STATE bossstate.id=1\nexpect BossHpFrame shown");
}

// The item's name tip, shown just before the player falls, keeps clear of the death screen's buttons.
TEST_F(Hud, TheDeathScreensButtonsAreWholeAndUncovered) {
  play("call Standin_SetGrid 1000 11002 1\ntap ToolShortcut1\ncall Standin_Die 4201\nwait 0.05");
  // A tip that had already gone would overlap nothing and let the checks below pass without
  // testing anything, so its presence is asserted first.
  ASSERT_TRUE(Ui("TipsFrame")->IsShown());
  for (const char* button :
       {"DeathMainMenuBtn", "DeathReviveBtn", "DeathFrameContinueBtn", "DeathBackMainMenuBtn"}) {
    EXPECT_FALSE(Overlap(Ui("TipsFrame"), Ui(button))) << button;
    EXPECT_TRUE(Within(Ui(button), Ui("DeathFrame"))) << button;
  }
}

// A long toast, which keeps full opacity all the way up, rises clear of every button of the death screen.
TEST_F(Hud, AToastRisesClearOfTheDeathScreensButtons) {
  play("call Standin_Die 4201");
  ShowGameTips("一条很长很长很长很长很长很长很长很长的提示文字");
  const Frame* toast = Ui("GameTipsFrame1Tips1Bkg1");
  // The toast moves, so it is compared at each of 40 steps, two seconds in all. A single look at
  // the end would miss a button crossed on the way up.
  for (int tick = 0; tick < 40; ++tick) {
    play("wait 0.05");
    if (!toast->IsShown()) continue;
    for (const char* button :
         {"DeathMainMenuBtn", "DeathReviveBtn", "DeathFrameContinueBtn", "DeathBackMainMenuBtn"})
      EXPECT_FALSE(Overlap(toast, Ui(button))) << button << " at tick " << tick;
  }
}

TEST_F(Hud, ADeathClosesAnOpenPanelAndKeepsTheWorldFromInput) {
  play("tap PlayMainFrameBackpack\ncall Standin_Die -1\nexpect BackpackFrame hidden");
  // Closing the backpack hands input back to the world, while the death screen needs it held. The
  // flag must therefore still be set after both have happened.
  EXPECT_TRUE(ClientCurGame->isOperateUI());
  EXPECT_EQ(textOf("DeathFrameCause"), "");
  // With this answer to the payment no starConvert call follows, and the player stays on the death
  // screen.
  play("answer notifyServerConsumeVornCoin 1\ntap DeathFrameContinueBtn\ntap StoreMsgboxFrameRightBtn");
  play("expect-no-call starConvert\nexpect DeathFrame shown");
}

// A guest dies in a world that belongs to someone else, so nothing may be locked. The restart
// button only leads to the lobby, without creating a world. The fixture is GameTest because Hud
// would already have started an ordinary world.
TEST_F(GameTest, AnExtremeDeathInARoomLocksAndRestartsNothing) {
  play(
      "start world extreme\ncall Standin_SetMultiPlayer 2\ncall Standin_Die\nexpect-no-call "
      "requestLockOWorld");
  play("tap ExtremityDeathFrameRestartBtn\nexpect-no-call requestCreateWorld\nexpect LobbyFrame shown");
}

}  // namespace
}  // namespace vorn::mobile
