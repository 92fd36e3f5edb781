// The tutorial off its straight road, and the achievements' rules.
#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/player_attrib.h"
#include "standin/services/account/achievements.h"
#include "standin/services/world/actors.h"
#include "standin/toolkit/toolkit.h"
#include "standin/toolkit/widget.h"
#include "support/item_test.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/play/task_tracker.h"
#include "ui/mobile/tutorial/achievement_rules.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

using enum GuideStep;

// Tests built on this fixture begin with enterAt(), which puts the guide at a chosen step of a new
// world by marking the earlier steps done, not by playing them. What those steps would have put in
// the bags is therefore absent, and several tests rely on that.
class Tutorial : public GameTest {
 protected:
  // Enters a new tutorial world, with nothing in the bags.
  void enterAt(GuideStep step) {
    // A test may call this several times, so each call starts the game afresh and nothing carries
    // over from the case before.
    restart();
    play("start lobby");
    AccountManager->setNoviceGuideState(guide_flag::kNoviceTeach, false);
    AccountManager->setNoviceGuideState(guide_flag::kCreateWorld, false);
    // The bound is exclusive: the requested step stays pending, and enterAt(Welcome) marks
    // nothing.
    for (GuideStep done = Welcome; done < step; done = StepAfter(done)) MarkGuideStepDone(done);
    // The world is requested directly and not through a lobby button, so the lobby has to be put
    // away here.
    Hide("LobbyFrame");
    AccountManager->requestEnterWorld(NewbieWorldId);
    play("wait 2");
  }

  // Needs the message box to be open already, as it is after a return to the main menu in
  // mid-tutorial. The wait lets the world load before the caller looks at it.
  void comeBack() { play("tap MessageBoxFrameLeftBtn\nwait 2"); }
};

TEST_F(Tutorial, LeavingAtAnyStepClearsTheScreenAndComingBackResumes) {
  // Steps that work inside a panel can't resume there, because leaving closes the panel. They fall
  // back to the step that opens it: MakeTable goes back to OpenBackpack, MakePickaxe to OpenTable.
  // CloseBackpack goes forward instead, its work being done by the leaving. Steps not listed
  // resume as themselves.
  const std::map<GuideStep, GuideStep> resumesAt = {
      {ChooseMakeTab, OpenBackpack},   {MakeTable, OpenBackpack},         {MakePickaxe, OpenTable},
      {ChooseRoleTab, ReopenBackpack}, {ChooseEquipment, ReopenBackpack}, {WearEquipment, ReopenBackpack},
      {CloseBackpack, KillZombie}};
  enterAt(Welcome);
  // One world serves for the whole walk, so each step is left and re-entered in the state that the
  // previous round produced.
  for (GuideStep step = Welcome; step <= End; step = StepAfter(step)) {
    SCOPED_TRACE(GuideKey(step));
    // The previous round may have resumed at an earlier step. After MakeTable the guide stands at
    // OpenBackpack again, so all earlier steps are marked once more to bring it up to this one.
    for (GuideStep done = Welcome; done < step; done = StepAfter(done)) MarkGuideStepDone(done);
    play("call ShowCurNoviceGuideTask\nkey Escape\ntap SetMenuFrameMainMenuBtn");
    for (const char* name : {"GuideTipsFrame", "GuideFingerFrame", "GuideFontFrame", "GuideTaskFrame",
                             "SurvivalGameNovice", "NoviceAwardFrame", "NoviceGuideEndFrame"}) {
      EXPECT_FALSE(IsShown(name)) << name;
    }
    comeBack();
    // Welcome is left out because CurGuideStep() may still lie below it at the start; the
    // interruption test clamps the value for the same reason.
    if (step > Welcome) {
      EXPECT_EQ(CurGuideStep(), resumesAt.contains(step) ? resumesAt.at(step) : step);
    }
    EXPECT_TRUE(IsShown(step == End ? "NoviceGuideEndFrame" : "GuideTipsFrame"));
  }
}

// What a player does at a step, wherever they stand by then.
std::string_view WayThrough(GuideStep step) {
  // Raw coordinates are positions on the screen, so a change of layout has to be followed here.
  // The other commands act on the world directly, which makes them independent of where an
  // interruption has left the player.
  static const std::map<GuideStep, std::string_view> ways = {
      {Welcome, "tap SurvivalGameNovice"},
      {LookAround, "call Standin_Turn"},
      {Move, "tap 245 385"},
      {BreakBlock, "call Standin_DigBlock 650"},
      {ChopWood, "call Standin_DigBlock 200"},
      {OpenBackpack, "tap 882 660"},
      {ChooseMakeTab, "tap 78 403"},
      {MakeTable, "tap 200 150\ntap 1117 410"},
      {ChooseTable, "tap ToolShortcut4"},
      {PlaceTable, "tap 704 296"},
      {OpenTable, "call Standin_TapBlock 800"},
      {MakePickaxe, "tap 332 115\ntap 1080 435"},
      {ChooseBread, "tap ToolShortcut6"},
      {EatBread, "tap 1182 457"},
      {ReopenBackpack, "tap 882 660"},
      {ChooseRoleTab, "tap 80 530"},
      {ChooseEquipment, "tap 222 315"},
      {WearEquipment, "tap 997 290"},
      {CloseBackpack, "tap 65 85"},
      {KillZombie, "call Standin_TapMob 3102"},
  };
  // Steps without an entry are taken for reward steps, such as FirstReward. End would land here
  // too, but the loop that calls this stops before it asks for End's way.
  return ways.contains(step) ? ways.at(step) : "tap NoviceAwardFrameGetBtn";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The script has to leave the game in a state from which the tutorial can go on.
struct Interruption {
  const char *name, *script;
  // Set when the script makes sense only with the backpack or the crafting table open. The tap at
  // 65 85 is aimed at a panel's close button and would otherwise hit whatever lies there.
  bool needsPanel = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Interruption. PrintToStringParamName turns its output into the test's suffix.
void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

class InterruptedTutorial : public Tutorial, public ::testing::WithParamInterface<Interruption> {};

// Each step is met at least twice: the first time it is interrupted, later it is played. The
// variable interrupted holds the furthest step interrupted so far. If quitting at MakeTable throws
// the guide back to OpenBackpack, that step is not beyond the mark, so it is played without a new
// interruption, and so on until a step after MakeTable comes up.
TEST_P(InterruptedTutorial, CanBeFinishedWithAnInterruptionAtEveryStep) {
  // A bound on the turns makes a guide that goes round in circles fail at the assertion after the
  // loop instead of hanging.
  constexpr int kMostTurns = 80;
  enterAt(Welcome);
  GuideStep interrupted{};
  for (int turn = 0; turn < kMostTurns && interrupted != End && !HasFailure(); ++turn) {
    const GuideStep step = std::max(CurGuideStep(), Welcome);
    SCOPED_TRACE(GuideKey(step));
    EXPECT_TRUE(IsShown(step == End ? "NoviceGuideEndFrame" : "GuideTipsFrame"));
    const bool possible = !GetParam().needsPanel || IsShown("BackpackFrame") || IsShown("CraftingTableFrame");
    // This condition and the next exclude each other, so a turn either plays the step or
    // interrupts it, never both.
    if (step <= interrupted) play(WayThrough(step));
    if (step > interrupted && possible) play(GetParam().script);
    // The mark moves even if the interruption was not possible. Otherwise ClosingThePanel would
    // never get past a step that has no panel open.
    interrupted = std::max(interrupted, step);
    play("wait 0.5");
  }
  ASSERT_EQ(interrupted, End) << "stuck at " << GuideKey(CurGuideStep());
  play("tap NoviceGuideEndFrameBackMainMenu\nexpect LobbyFrame shown");
}

// QuittingDead revives only after coming back, since death outlasts the trip to the lobby.
constexpr Interruption kInterruptions[] = {
    {"ClosingThePanel", "tap 65 85", true},
    {"Pausing", "key Escape\ntap SetMenuFrameContinueBtn"},
    {"Dying", "call Standin_Die\ntap DeathReviveBtn"},
    {"Quitting", "key Escape\ntap SetMenuFrameMainMenuBtn\ntap MessageBoxFrameLeftBtn\nwait 2"},
    {"QuittingDead",
     "call Standin_Die\ntap DeathMainMenuBtn\ntap MessageBoxFrameLeftBtn\nwait 2\ntap DeathReviveBtn"},
};

// The empty first argument leaves the suite's name without a prefix, and the suffix is the
// interruption's name, such as Dying.
INSTANTIATE_TEST_SUITE_P(, InterruptedTutorial, ::testing::ValuesIn(kInterruptions),
                         ::testing::PrintToStringParamName());

// The layer in which a frame is drawn: its own, or that of its nearest ancestor that has one.
int LayerOf(const standin::Widget* widget) {
  while (!widget->layer) widget = widget->parent;
  // The walk up has no test for a null parent, so the widget or one of its ancestors must have a
  // layer.
  return *widget->layer;
}

// The downcast relies on the toolkit in these tests making every frame a standin::Widget. It opens
// up the layer, label and parent that the tests compare.
const standin::Widget* WidgetNamed(std::string_view name) {
  return static_cast<const standin::Widget*>(Ui(name));
}

// What the lessons point at, and the names that go with it, stay in sight beside the guide's bubble.
TEST_F(Tutorial, TheBubbleLeavesTheScreensControlsAndNamesInSight) {
  const struct {
    GuideStep step;
    const char* road;
    std::vector<std::string_view> seen;  // frames, or texts of frames without a name
  } cases[] = {
      {OpenBackpack,
       "give 206 10\ntap 882 660\nwait 0.5\ntap 78 403\nwait 0.5",
       {"BackpackFrameCloseBtn", "BackpackFrameMakeFrameLeftTips"}},
      {ChooseTable, "tap 882 660\nwait 0.5", {"BackpackFrameCloseBtn", "我的背包"}},
      {ReopenBackpack,
       "tap 882 660\nwait 0.5\ntap 80 530\nwait 0.5\ntap 222 315\nwait 0.5\ntap 997 290\nwait 0.5",
       {"BackpackFrameCloseBtn", "头盔", "胸甲"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    enterAt(c.step);
    play(c.road);
    const standin::Widget* bubble = WidgetNamed("GuideTipsFrame");
    ASSERT_TRUE(bubble->shown());
    for (const std::string_view seen : c.seen) {
      // A name is tried first. If no frame has it, the string is taken as a text, and the first
      // widget that is shown with exactly that text is used.
      const standin::Widget* frame = machine().toolkit().find(seen);
      for (const auto& widget : machine().toolkit().widgets()) {
        if (!frame && widget->label.text == seen && widget->shown()) frame = widget.get();
      }
      ASSERT_NE(frame, nullptr) << seen;
      const standin::Widget* box = WidgetNamed("GuideTipsFrameBkg");
      // Covering takes both a higher layer and an overlap: a frame on the same layer as the
      // bubble's background passes even where they meet. The head icon is tested separately, but
      // judged by the background's layer.
      const bool covered = LayerOf(box) > LayerOf(frame) &&
                           (Overlap(box, frame) || Overlap(WidgetNamed("GuideTipsFrameHeadIcon"), frame));
      EXPECT_FALSE(covered) << seen;
    }
  }
}

// The reward that the crafting table earns covers the backpack, close button and all.
TEST_F(Tutorial, TheRewardCoversTheBackpacksCloseButton) {
  enterAt(OpenBackpack);
  // Apart from the items given at the start, these are the taps of WayThrough() from OpenBackpack
  // to MakeTable, so the reward appears while the backpack is still open.
  play("give 206 10\ntap 882 660\nwait 0.5\ntap 78 403\nwait 0.5\ntap 200 150\ntap 1117 410\nwait 0.5");
  ASSERT_TRUE(Ui("NoviceAwardFrame")->IsShown());
  EXPECT_LT(LayerOf(WidgetNamed("BackpackFrameCloseBtn")), LayerOf(WidgetNamed("NoviceAwardFrame")));
}

// With the interface hidden, the hint that brings it back stands clear of the task strip.
TEST_F(Tutorial, TheHiddenInterfacesHintLeavesTheTaskStripInSight) {
  enterAt(ChooseTable);
  play(
      "tap PlayMainFrameSetting\ntap GameOptionFrameHideUIBtn\nexpect UIHideFrame shown\nexpect "
      "GuideTaskFrame shown");
  EXPECT_FALSE(Overlap(Ui("UIHideFrameTex"), Ui("GuideTaskFrame")));
}

// The second half shows that the button does open the list at another step, so the first half
// can't pass merely because the tap missed.
TEST_F(Tutorial, TheLeftListStaysShutWhereItWouldDistract) {
  enterAt(OpenTable);
  play("tap PlayLeftGongNengExtend\nexpect PlayLeftGongNengList hidden");
  enterAt(ChooseTable);
  play("tap PlayLeftGongNengExtend\nexpect PlayLeftGongNengList shown");
}

// Every road back to play puts the HUD up as the lessons have it, without the functions bar.
TEST_F(Tutorial, TheFunctionsBarStaysAwayWhenTheInterfaceComesBack) {
  enterAt(ChooseTable);
  // The three roads run one after another in the same world, so each also starts from the HUD that
  // the one before brought back.
  for (const char* road : {"tap PlayMainFrameSetting\ntap GameOptionFrameHideUIBtn\ntap UIHideFrame",
                           "tap PlayLeftGongNengExtend\ntap PlayLeftGongNengListMapBtn\ntap MapFrameBackBtn",
                           "call Standin_Die\ntap DeathReviveBtn"}) {
    SCOPED_TRACE(road);
    play(road);
    play("expect PlayMainFrame shown\nexpect GongNengFrame hidden");
  }
}

// Tapping an empty equipment slot must neither close the card nor move the guide. The card's own
// button then still completes the step.
TEST_F(Tutorial, AnEmptySlotLeavesTheCardOfTheArmourToWear) {
  enterAt(ReopenBackpack);
  play(
      "tap 882 660\ntap 80 530\ntap 222 315\ntap BackpackFrameRoleFrameEquipGrid2\nexpect MItemTipsFrame "
      "shown");
  EXPECT_EQ(CurGuideStep(), WearEquipment);
  play("tap MItemTipsFramePlaceBtn");
  EXPECT_EQ(CurGuideStep(), CloseBackpack);
}

// The same tap is made twice: at once, when the mask must stay, and after 0.2 seconds, when it
// must count and the mask must go.
TEST_F(Tutorial, TheMaskWaitsForTheBubble) {
  enterAt(Welcome);
  play(R"(call HideGuideFingerFrame
          call ShowCurNoviceGuideTask
          tap SurvivalGameNovice
          expect SurvivalGameNovice shown
          wait 0.2
          tap SurvivalGameNovice
          expect-call playSound2D sounds/ui/guide/guide_2.ogg
          expect SurvivalGameNovice hidden)");
}

// Five separate cases, each with its own world. In each the block, item or mob of the step is
// gone, out of reach or was never obtained, and the guide must still be able to advance.
TEST_F(Tutorial, WhatAStepNeedsComesBackWhenItIsLost) {
  enterAt(Move);
  // The block is dug before its step has come and the player is moved away. Once Move is done,
  // holding on the middle of the screen must find a block to break there.
  play("call Standin_DigBlock 650\ncall Standin_MovePlayer 200 200\ntap 245 385\nwait 0.1\nhold 768 360 0.8");
  EXPECT_EQ(CurGuideStep(), FirstReward);

  enterAt(PlaceTable);
  play("hold ToolShortcut1 0.8\nwait 0.1\ntap 704 296");
  EXPECT_EQ(CurGuideStep(), OpenTable);

  enterAt(OpenTable);
  // The bags are empty, so the opened table leads to a bubble about what the pickaxe needs, with
  // no finger pointing at anything.
  play("tap 768 360\nexpect GuideTipsFrameText text 木镐需要\nexpect GuideFingerFrame hidden");

  enterAt(ReopenBackpack);
  play("tap 882 660\ntap 80 530\ntap 222 315\ntap 997 290");
  EXPECT_EQ(CurGuideStep(), CloseBackpack);

  enterAt(KillZombie);
  play("call Standin_MovePlayer 200 200\nwait 0.1\ntap 768 360\ntap 768 360\ntap 768 360");
  EXPECT_EQ(CurGuideStep(), End);
}

TEST_F(Tutorial, StarvingAtTheBreadStepIsNotTheEnd) {
  enterAt(ChooseBread);
  EXPECT_EQ(MainPlayerAttrib->getHP(), 16);
  // Starting from 16 health, showing the step four times is enough to bring up the death screen
  // that the next script taps.
  for (int times = 0; times < 4; ++times) play("call ShowCurNoviceGuideTask");
  play("tap DeathMainMenuBtn\nexpect GuideTipsFrame hidden");
  comeBack();
  // The bread lies in the slot that is selected already.
  play("tap DeathReviveBtn\ntap ToolShortcut1\ntap 1182 457");
  EXPECT_EQ(CurGuideStep(), FifthReward);
}

// A name refused at the end is told by a toast, which keeps off the field and the buttons that the player
// goes on with, through its whole rise.
TEST_F(Tutorial, ATipAtTheEndKeepsOffItsFieldAndButtons) {
  enterAt(End);
  play(
      "type NoviceGuideEndFrameEdit 笨蛋\ntap NoviceGuideEndFrameTitle1\nwait 0.05\nexpect "
      "GameTipsFrame1Tips1 shown");
  // At most 40 ticks of 0.05 seconds, about two seconds, are sampled, and the loop ends early once
  // the toast is gone.
  for (int tick = 0; IsShown("GameTipsFrame1Tips1") && tick < 40; ++tick) {
    for (const char* part : {"Edit", "BackMainMenu", "StarBtn"})
      EXPECT_FALSE(Overlap(Ui("GameTipsFrame1Tips1Bkg"), Ui("NoviceGuideEndFrame", part))) << part << tick;
    play("wait 0.05");
  }
}

TEST_F(Tutorial, TheEndLeadsToANamedWorldOrToTheLobby) {
  enterAt(End);
  play(R"(type NoviceGuideEndFrameEdit 云上小镇
          tap NoviceGuideEndFrameStarBtn
          expect-call requestCreateWorld 0 云上小镇)");

  enterAt(End);
  play(R"(tap NoviceGuideEndFrameBackMainMenu
          expect-call statisticsGameEvent FinishNewOWBackMainMenu
          expect MessageBoxFrame hidden
          expect LobbyNovice shown
          expect ArchiveBtn1 hidden)");
  // Going back to the lobby from the end also removes the tutorial's world from the account.
  EXPECT_EQ(AccountManager->findWorldDesc(NewbieWorldId), nullptr);
}

TEST_F(Tutorial, ResumesInItsOwnWorldAfterThatWasDeleted) {
  enterAt(ChooseTable);
  // A second world is added so that coming back could go wrong by entering it. The step reached
  // must survive the deletion of the world in which it was reached.
  play("key Escape\ntap SetMenuFrameMainMenuBtn\ncall Standin_AddWorld 小屋 0 0 0 0 1");
  AccountManager->requestDeleteWorld(NewbieWorldId);
  comeBack();
  EXPECT_TRUE(InTutorialWorld());
  EXPECT_EQ(CurGuideStep(), ChooseTable);
}

TEST_F(Tutorial, ThePanelsOpenAtTheEndStayBehind) {
  enterAt(KillZombie);
  play("tap PlayMainFrameBackpack");
  // The last step is marked by hand to reach the end while the backpack is still open.
  MarkGuideStepDone(KillZombie);
  play("call ShowCurNoviceGuideTask\ntap NoviceGuideEndFrameStarBtn\nwait 2\nexpect PlayShortcut shown");
  EXPECT_FALSE(IsShown("BackpackFrame"));
}

class Achievements : public ItemTest {
 protected:
  // Returned by reference, so that a test can rewire prerequisites and have GetAchievementState()
  // judge the changed tree.
  auto& definitions() { return service<standin::AchievementService>().definitions(); }
  Standing standingOf(AchievementId id) { return GetAchievementState(definitions().at(id)); }

  // Sets the progress to exactly the goal. The reward stays unclaimed until a test taps for it.
  void reach(AchievementId id) {
    play(fmt::format("call Standin_SetAchievementProgress {} {}", id, definitions().at(id).GoalNum));
  }
};

TEST_F(Achievements, TheDefinitionsFormTreesOfRealItems) {
  std::set<std::tuple<AchievementGroup, int, int>> cells;
  for (const auto& [id, def] : definitions()) {
    SCOPED_TRACE(id);
    // emplace() reports false for a cell already taken, so two achievements of one group can't
    // share a place in the grid.
    EXPECT_TRUE(cells.emplace(def.Group, def.GridX, def.GridY).second);
    EXPECT_TRUE(DefMgr->getItemDef(def.IconID));
    // A zero stands for an unused reward place, as it does for an unused prerequisite below.
    for (const int reward : def.RewardID) EXPECT_TRUE(reward == 0 || DefMgr->getItemDef(reward));
    for (const AchievementId front : def.FrontID) {
      if (front == 0) continue;
      EXPECT_EQ(definitions().at(front).Group, def.Group);
      // A prerequisite lies strictly to the left. As GridX falls with every step back, this also
      // rules out cycles in the real definitions.
      EXPECT_LT(definitions().at(front).GridX, def.GridX);
    }
  }
}

TEST_F(Achievements, ACycleIsLockedAndAMissingPrerequisiteIgnored) {
  // Three faults are planted: 1000 waits for 1003 further down its own tree, 1006 waits for
  // itself, and 1008 waits for 1999, which has no definition. The first two must end as Locked
  // without endless recursion, while 1008 stays open and becomes the main task.
  definitions().at(1000).FrontID = {1003};
  definitions().at(1006).FrontID = {1006};
  definitions().at(1008).FrontID = {1999};
  play("tap TaskTrackFrame\ntap AchievementBtn5\nexpect AchievementBtn5Arrow hidden");
  for (const AchievementId id : {1000, 1001, 1003, 1006}) EXPECT_EQ(standingOf(id), Standing::Locked);
  EXPECT_EQ(GetCurMainTaskId(), 1008);
}

TEST_F(Achievements, AClaimWithFullBagsLeavesTheRewardOnTheGround) {
  fillWithStone(SHORTCUT_START_INDEX);
  fillWithStone(BACKPACK_START_INDEX);
  reach(1000);
  // The reward button is tapped twice, yet only one prop may lie on the ground: a claim that
  // didn't fit in the bags still counts as made.
  play("wait 4\ntap TaskTrackFrame\ntap AchievementDecsRewardBtn\ntap AchievementDecsRewardBtn");
  const auto& props = service<standin::Actors>().props();
  ASSERT_EQ(props.size(), 1U);
  EXPECT_EQ(props[0].count, 2);
}

TEST_F(Achievements, TheAccountsViewPaysOnlyTheAccountsRewards) {
  reach(1000);
  reach(1400);
  // Opening the frame from the finish tip gives the account's view, where the world's rewards
  // can't be claimed nor its tasks tracked. Only the reward under the other group's button pays,
  // in coins. After the frame is closed, progress shows in the tracker again.
  play(R"(wait 0.5
          tap AchievementFinishTipsFrame
          expect AchievementBtn1Award1 shown
          expect AchievementBtn2Eye hidden
          tap AchievementDecsRewardBtn
          expect-no-call gainItems
          tap AchievementDecsTrackBtn
          expect-no-call setCurTrackID
          call Standin_SetAchievementProgress 1300 1
          expect-no-call setAchievementRewardState
          tap AchievementFrameFightBtn
          expect AchievementDecsName text 初次狩猎
          tap AchievementFrameOtherBtn
          tap AchievementDecsRewardBtn
          expect-call addVornCoin 2
          tap AchievementFrameCloseBtn
          call Standin_SetAchievementProgress 1001 1
          expect TaskTrackFrameDesc text (1/2))");
}

TEST_F(Achievements, ProgressIsSavedWithItsWorldAndSeenFromOthers) {
  // The folder has to outlive both restarts, because the second one reads what the first run
  // saved.
  const TempFolder profile;
  restart({.profileFolder = profile.path()});
  play("start world");
  reach(1000);
  reach(1001);
  play("wait 4\ntap TaskTrackFrame\ntap AchievementDecsRewardBtn");

  restart({.profileFolder = profile.path()});
  play("start world");
  // The second start makes another world, in which 1000 is open again, while 1001 shows that it
  // was completed in the first.
  EXPECT_EQ(standingOf(1000), Standing::Active);
  EXPECT_EQ(standingOf(1001), Standing::DoneElsewhere);
  play("key Escape\ntap SetMenuFrameMainMenuBtn");
  // Here 1001 is the id of the first world, not of an achievement. Its claimed and unclaimed
  // standings must come back separately.
  AccountManager->requestEnterWorld(1001);
  play("wait 2");
  EXPECT_EQ(standingOf(1000), Standing::Claimed);
  EXPECT_EQ(standingOf(1001), Standing::Reached);
  EXPECT_EQ(AchievementMgr->getCurTrackID(), 1003);
}

// The scroll hints bob out towards the edge of the tree's box and never past it, onto the shortcut bar below.
TEST_F(Achievements, TheScrollHintsBobWithinTheTreesBox) {
  play(
      "tap TaskTrackFrame\nexpect AchievementFrame shown\nwait 0.1\nexpect AchievementFrameArrowBottom "
      "shown");
  const Frame* box = Ui("AchievementFrameIconBox");
  for (int tick = 0; tick < 40; ++tick) {
    play("wait 0.05");
    for (const char* side : {"Top", "Left", "Bottom", "Right"}) {
      const Frame* arrow = Ui("AchievementFrameArrow", side);
      // Hints for directions that can't be scrolled are hidden and have nothing to measure. The
      // bottom one was seen before the loop, so the check isn't empty from the start.
      if (!arrow->IsShown()) continue;
      EXPECT_GE(arrow->GetRealTop(), box->GetRealTop()) << side << tick;
      EXPECT_GE(arrow->GetRealLeft(), box->GetRealLeft()) << side << tick;
      EXPECT_LE(arrow->GetRealBottom(), box->GetRealBottom()) << side << tick;
      EXPECT_LE(arrow->GetRealRight(), box->GetRealRight()) << side << tick;
    }
  }
}

TEST_F(Achievements, AnExtremeWorldHasOnlyItsOwnGroup) {
  restart();
  // Three digs fill the goal shown as (3/3). The score's answer is supplied before the frame is
  // opened, so that 77 is there to be displayed.
  play(R"(start world extreme
          tap ExtremityTipsFrame
          call Standin_DigBlock 200
          call Standin_DigBlock 200
          call Standin_DigBlock 200
          wait 0.5
          answer getOWScore 77
          tap AchievementFinishTipsFrame
          expect AchievementFrameMainBtn hidden
          expect AchievementFrameExtremityBtnRewardTag shown
          expect AchievementFrameScore text 77
          expect AchievementDecsName text (3/3))");
  // An achievement of the ordinary groups has no progress in an extreme world.
  EXPECT_EQ(AchievementMgr->getAchievementArryNum(1000), 0);
}

}  // namespace
}  // namespace vorn::mobile
