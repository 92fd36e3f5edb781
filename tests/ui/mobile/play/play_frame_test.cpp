// Entering play, the play frame, and the pause menu's roads out of it.
#include "ui/mobile/play/play_frame.h"

#include <gmock/gmock.h>

#include "host/account_manager.h"
#include "host/player.h"
#include "standin/services/archives/archives.h"
#include "support/game_test.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Unlike Hud, the fixture starts nothing: each test picks its own world, and some need the lobby
// first to add one.
class Play : public GameTest {
 protected:
  // The request goes straight to the account manager, and the wait gives the entry time to finish
  // before a test reads the play frame.
  void enter(WorldId world) {
    AccountManager->requestEnterWorld(world);
    play("wait 2");
  }

  void enterTutorialAt(int task) {
    restart();
    play("start lobby");
    // Every step before the task is marked as done and the others as open, just as a player who
    // left there would have it. The loop ends only because StepAfter gives something greater than
    // End for the last step.
    for (GuideStep step = GuideStep::Welcome; step <= GuideStep::End; step = StepAfter(step)) {
      AccountManager->setNoviceGuideState(GuideKey(step), static_cast<int>(step) < task);
    }
    AccountManager->setCurNoviceGuideTask(task);
    enter(NewbieWorldId);
  }

  static void pause() {
    GameSnapshot();
    Show("SetMenuFrame");
  }
};

// Some steps need a screen that an earlier step opened, so 9 and 10 both go back to 8, and 23 goes
// back to 20. Step 24 goes forward to 25 instead.
TEST_F(Play, TheTutorialResumesAtTheStepThatOpensItsScreen) {
  const struct {
    int left, resumed;
  } cases[] = {{4, 4}, {9, 8}, {10, 8}, {15, 14}, {16, 16}, {23, 20}, {24, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    enterTutorialAt(c.left);
    EXPECT_EQ(CurGuideStep(), GuideStep{c.resumed});
    for (GuideStep step = GuideStep::Welcome; step <= GuideStep::End; step = StepAfter(step)) {
      // The saved flags have to agree with the step resumed, not the one left. After leaving at
      // 10, steps 8 and 9 are open again; after leaving at 24, step 24 counts as done.
      EXPECT_EQ(HasGuideFlag(GuideKey(step)), step < CurGuideStep()) << GuideKey(step);
    }
    // Widgets appear as the tutorial reaches them: the task frame from 5, the backpack from 8 and
    // the health bar from 17. The tracker and the function buttons stay away throughout.
    EXPECT_EQ(IsShown("GuideTaskFrame"), c.left >= 5);
    EXPECT_EQ(IsShown("PlayMainFrameBackpack"), c.left >= 8);
    EXPECT_EQ(IsShown("PlayerHPBar"), c.left >= 17);
    EXPECT_FALSE(IsShown("GongNengFrame") || playState.IsOpenTrack);
  }
}

TEST_F(Play, TheBlockTraceIsAskedForUntilItRuns) {
  enterTutorialAt(4);
  // Clearing the flag makes the frame ask afresh. The first answer refuses, so it asks again with
  // the same argument; the second accepts, and the rest of the second brings no third call.
  playFrameState.TraceBlockIsShow = false;
  play("answer beginTraceBlock false\nanswer beginTraceBlock true\nwait 1");
  EXPECT_THAT(callsOf("beginTraceBlock"), ElementsAre("650", "650"));
}

TEST_F(Play, AnotherAuthorsWorldCanBeRatedButHasNoAchievements) {
  play("start lobby\ncall Standin_AddWorld 别人的 0 0 0 4242");
  enter(standin::kFirstWorldId);
  play("expect ArchiveGradeBtn shown\nexpect PlayAchievementBtn hidden\nanswer isGradeOW true");
  EXPECT_FALSE(playState.IsOpenTrack);
  // Showing the frame again makes it ask once more whether the world has been rated, and the
  // button goes on the new answer.
  Show("PlayMainFrame");
  play("expect ArchiveGradeBtn hidden");
}

TEST_F(Play, MusicStartsAfterAHundredSecondsAndSuitsTheHour) {
  play("start world\nwait 95\nexpect-no-call playMusic\nwait 6\nexpect-call playMusic");
  // For the music, day runs from 7 to 18 inclusive, so both sides of each boundary are tried.
  for (const auto& [hour, list] : {std::pair{6, "night"}, {7, "day"}, {18, "day"}, {19, "night"}}) {
    // At zero the next piece is due at once; otherwise the test would sit through the pause
    // between two pieces.
    playFrameState.MusicFrequency = 0;
    play("call Standin_SetHour " + std::to_string(hour) + "\nwait 1");
    EXPECT_THAT(callsOf("playMusic"), ElementsAre(HasSubstr(list))) << hour;
  }
}

TEST_F(Play, TheBarsStartFromThePlayersValues) {
  // The 100050 points are 1000 stars, one more than the label counts, with 50 points left over for
  // the bar.
  play("start world\ncall Standin_AddHP -5\ncall Standin_AddExp 100050");
  Show("PlayMainFrame");
  EXPECT_EQ(Ui("PlayerHPBar")->GetValue(), 0.75);
  EXPECT_EQ(Ui("PlayerExpBarStarText")->GetText(), "999+");
  EXPECT_EQ(Ui("PlayerExpBarExp")->GetWidth(), 289);
}

TEST_F(Play, TheFlyButtonsGoWhenFlyingEnds) {
  play("start world creative");
  CurMainPlayer->setFlying(true);
  Show("PlayMainFrameFlyUp", "PlayMainFrameFlyDown");
  Ui("PlayMainFrameFly")->Checked();
  // The event alone does not mean that flying has ended. While the player still flies the buttons
  // must stay, and only the second event, with flying off, hides them and unchecks the switch.
  play("event GIE_FLYMODE_CHANGE\nexpect PlayMainFrameFlyUp shown");
  CurMainPlayer->setFlying(false);
  play("event GIE_FLYMODE_CHANGE\nexpect PlayMainFrameFlyUp hidden\nexpect PlayMainFrameFlyDown hidden");
  EXPECT_FALSE(Ui("PlayMainFrameFly")->IsChecked());
}

// The base index decides whether a container has a panel: 4000 opens none and must not take input
// from the world, while 9000 opens the furnace and does.
TEST_F(Play, AContainerOpensAndClosesItsPanel) {
  play(R"(start world
          event GE_OPEN_CONTAINER opencontainer.baseindex=4000
          expect-no-call setOperateUI
          event GE_OPEN_CONTAINER opencontainer.baseindex=9000
          expect FurnaceFrame shown
          expect-call setOperateUI true
          event GE_CLOSE_CONTAINER opencontainer.baseindex=9000
          expect FurnaceFrame hidden)");
}

TEST_F(Play, TheGameModeIsFixedInSurvivalInRoomsAndInDownloadedWorlds) {
  const struct {
    std::string world;
    int multiPlayer;
    bool changes;
  } cases[] = {{"1", 0, true}, {"3", 0, true}, {"0", 0, false}, {"1", 1, false}, {"1 0 0 4242", 0, false}};
  for (const auto& c : cases) {
    // Starting over for each case makes the added world the first one again, so that kFirstWorldId
    // names it.
    restart();
    play("start lobby\ncall Standin_AddWorld 世界 " + c.world);
    enter(standin::kFirstWorldId);
    registry().call("Standin_SetMultiPlayer", c.multiPlayer);
    pause();
    play("tap SetMenuFrameLeftSetFrameChangeGameModeBtn");
    // The bool converts to 0 or 1, so a permitted change must be asked for exactly once.
    EXPECT_EQ(callsOf("changeGameMode").size(), c.changes) << c.world;
  }
}

TEST_F(Play, LeavingTheTutorialPutsItsWidgetsAwayAndRestoresTheBar) {
  enterTutorialAt(8);
  // The finger is put on the screen by hand, so that leaving has something to clear away. In the
  // tutorial the settings button opens nothing.
  SetGuideFingerInfo({.x = 882, .y = 660});
  pause();
  play(R"(tap SetMenuFrameGameSetBtn
          expect GameSetFrame hidden
          tap SetMenuFrameMainMenuBtn
          expect GuideFingerFrame hidden
          expect GuideTaskFrame hidden
          expect InteractiveBtn shown)");
}

}  // namespace
}  // namespace vorn::mobile
