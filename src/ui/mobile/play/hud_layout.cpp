/*
 * Shows and hides the HUD's controls to suit the world's mode, the room, the mount and the
 * tutorial step. LayOutHud makes the full pass: a tutorial world takes a path of its own, while
 * other worlds get a common set that the tracker, mode and company steps then adjust in that
 * order. SetLowerLeftFucBtn redoes just the part that depends on riding, and shares LayOutHealth
 * with the full pass so that both choose the health bar by one rule. Both leave the HUD untouched
 * while there is no world or player.
 */
#include "ui/mobile/play/hud_layout.h"

#include "host/account_manager.h"
#include "host/achievement_mgr.h"
#include "host/player.h"
#include "host/world.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/play/status_bars.h"
#include "ui/mobile/play/task_tracker.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The shortcut bar, the backpack button and the health bar are left out, because LayOutTutorial
// decides those by the guide step.
constexpr std::string_view kHiddenInTutorial[] = {"PlayerBuff",
                                                  "PlayerExpBar",
                                                  "PlayerFoodLevelBar",
                                                  "PlayerOxygenBar",
                                                  "TaskTrackFrame",
                                                  "PlayMainFrameSneak",
                                                  "PlayMainFrameFly",
                                                  "PlayMainFrameRide",
                                                  "RideHpFrame",
                                                  "Compass",
                                                  "ArchiveGradeBtn",
                                                  "PlayAchievementBtn",
                                                  "PlayEnchantBtn",
                                                  "GongNengFrameStoreGNBtn",
                                                  "GongNengFrameActivityGNBtn",
                                                  "InteractiveBtn",
                                                  "RideInfoBtn",
                                                  "MultiPlayerInfo",
                                                  "MultiChatBtn",
                                                  "BattleBtn",
                                                  "GongNengFrame"};

// No descriptor counts as not being another's world, so a true result also tells the caller that
// the pointer may be dereferenced.
bool IsByAnotherAuthor(const WorldDesc* world) {
  return world && world->realowneruin != AccountManager->getUin();
}

// The lessons bring the controls in one by one.
// Somebody else's world that the player has not rated yet.
bool ArchiveGradeBtnCanShow() {
  const WorldDesc* world = CurWorldDesc();
  // The order of the two tests matters: the first one rules out a null world before fromowid is
  // read.
  return IsByAnotherAuthor(world) && !AccountManager->isGradeOW(world->fromowid);
}

// The comparisons rely on the order in which GuideStep declares its steps. The shortcut bar and
// backpack button are only hidden here, so once their step has come they keep whatever state they
// had.
void LayOutTutorial() {
  for (const std::string_view name : kHiddenInTutorial) Hide(name);
  const GuideStep step = CurGuideStep();
  if (step < GuideStep::ChopWood) Hide("PlayShortcut");
  if (step < GuideStep::OpenBackpack) Hide("PlayMainFrameBackpack");
  Ui("PlayerHPBar")->SetShown(step >= GuideStep::ChooseBread);
}

// IsOpenTrack has to be settled before the play frame shows; SurviveGame_Enter does that just
// ahead of its Show.
void LayOutTracker() {
  if (!playState.IsOpenTrack) return Hide("TaskTrackFrame");
  AchievementMgr->setCurTrackID(GetCurMainTaskId());
  UpdateTaskTrackFrame();
}

// A mount's health takes the place of its rider's.
void LayOutHealth(Mob* mount) {
  // In creative mode the player's own bar stays hidden on foot too, but a mount's bar still shows.
  Ui("PlayerHPBar")->SetShown(!mount && !CurWorld->isCreativeMode());
  Ui("RideHpFrame")->SetShown(mount != nullptr);
  if (mount) PaintRideHp(*mount);
}

// Exactly one of the ride, fly and sneak buttons ends up visible: riding wins, then creative mode
// gives fly, and anything else gives sneak.
void LayOutForMode() {
  const bool creative = CurWorld->isCreativeMode();
  const bool mounted = CurMainPlayer->isMounting();
  Ui("PlayMainFrameRide")->SetShown(mounted);
  Ui("PlayMainFrameFly")->SetShown(!mounted && creative);
  Ui("PlayMainFrameSneak")->SetShown(!mounted && !creative);
  LayOutHealth(CurMainPlayer->getRidingHorse());
  for (const char* name : {"PlayerFoodLevelBar", "PlayerExpBar", "PlayEnchantBtn"})
    Ui(name)->SetShown(!creative);
  Ui("PlayerExpBarStarBkg")->SetShown(!CurWorld->isCreateRunMode());
  Ui("PlayerExpBarStarBkg1")->SetShown(CurWorld->isCreateRunMode());
}

// Has to come after LayOutTracker, which could otherwise bring the tracker back inside a room.
void LayOutForCompany() {
  const bool inRoom = InRoom();
  if (inRoom) Hide("TaskTrackFrame");  // nothing redraws it there, so it would be the last world's
  Ui("MultiPlayerInfo")->SetShown(inRoom);
  Ui("MultiChatBtn")->SetShown(inRoom);
  Ui("ArchiveGradeBtn")->SetShown(!inRoom && ArchiveGradeBtnCanShow());
  Ui("PlayAchievementBtn")->SetShown(!inRoom && PlayAchievementBtnCanShow());
}

}  // namespace

void LayOutHud() {
  if (!CurWorld || !CurMainPlayer) return;
  // Done ahead of the tutorial branch, so that both paths start without the climb and descend
  // buttons.
  Hide("PlayMainFrameFlyDown", "PlayMainFrameFlyUp");
  if (InTutorialWorld()) return LayOutTutorial();

  Show("PlayShortcut", "PlayerBuff", "PlayMainFrameBackpack", "Compass", "GongNengFrameStoreGNBtn",
       "GongNengFrameActivityGNBtn", "InteractiveBtn");
  LayOutTracker();
  LayOutForMode();
  LayOutForCompany();
  ResetStatusBars();
  Show("GongNengFrame");
  Ui("BattleBtn")->SetShown(CurWorld->isCustomGame());
}

// In a survival world, a ride type of 3 hides sneak and shows the ride button carrying 3 in its
// user data; 0 brings sneak back and hides the ride button, whose stored value stays as it was.
void SetLowerLeftFucBtn(int rideType) {
  if (!CurWorld || !CurMainPlayer) return;
  const bool creative = CurWorld->isCreativeMode();
  const bool riding = rideType != 0;
  if (creative) Ui("PlayMainFrameFly")->SetShown(!CurMainPlayer->isMounting());
  Ui("PlayMainFrameSneak")->SetShown(!riding && !creative);
  if (riding) Ui("PlayMainFrameRide")->SetClientUserData(0, rideType);
  Ui("PlayMainFrameRide")->SetShown(riding);
  LayOutHealth(riding ? CurMainPlayer->getRidingHorse() : nullptr);
}

// A world without a descriptor passes the author test. SurviveGame_Enter uses the same answer to
// decide whether tasks are tracked.
bool PlayAchievementBtnCanShow() {
  return CurWorld && !CurWorld->isCreativeMode() && !CurWorld->isExtremityMode() &&
         !CurWorld->isCreateRunMode() && !IsByAnotherAuthor(CurWorldDesc());
}

}  // namespace vorn::mobile
