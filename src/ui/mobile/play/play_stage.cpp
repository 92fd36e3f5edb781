// Entering and leaving the play stage, and the tips that greet the player of an extreme world.
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/play/hud_layout.h"
#include "ui/mobile/play/instance_goals.h"
#include "ui/mobile/play/play_frame.h"
#include "ui/mobile/play/player_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kExtremeModeTips{3182};

constexpr double kSecondsToFirstTrack = 100;

// Steps that are taken inside a screen, which leaving the world has closed. The tutorial goes back to the
// step that opens it.
struct Lesson {
  GuideStep opening, last;
};

constexpr Lesson kLessonsInsideScreens[] = {
    {GuideStep::OpenBackpack, GuideStep::MakeTable},
    {GuideStep::OpenTable, GuideStep::MakePickaxe},
    {GuideStep::ReopenBackpack, GuideStep::WearEquipment},
};

void NewbieWorldId_Enter() {
  playFrameState.TraceBlockIsShow = false;
  const GuideStep step = CurGuideStep();
  Ui("GuideTaskFrame")->SetShown(step >= GuideStep::FirstReward);
  if (step == GuideStep::CloseBackpack) MarkGuideStepDone(step);
  for (const Lesson& lesson : kLessonsInsideScreens) {
    if (step > lesson.opening && step <= lesson.last) RollBackGuideSteps(lesson.opening, lesson.last);
  }
  hooks.ShowCurNoviceGuideTask();
}

void SurviveGame_Enter() {
  if (!CurWorld || !CurMainPlayer) return;
  Hide("SetMenuFrame");  // opened behind the loading screen, it is laid out for the lobby
  // The play frame reads this when it shows.
  playState.IsOpenTrack = !InTutorialWorld() && PlayAchievementBtnCanShow();
  if (playState.IsOpenTrack) playState.AchievementFrameType = AchievementScope::World;
  Show("PlayMainFrame");

  if (InTutorialWorld()) {
    NewbieWorldId_Enter();
  } else {
    Ui("ExtremityTipsFrame")->SetShown(CurWorld->isExtremityMode());
  }

  // The host's answer draws the selection on the shortcut bar.
  if (CurMainPlayer->getCurShortcut() == 0) CurMainPlayer->setCurShortcut(0);

  for (Frame* chat : {Ui("ChatContentText"), Ui("RoomUIFrameCenterChatText")}) {
    chat->Clear();
    chat->clearHistory();
  }
  ClientMgr->stopMusic();
  playFrameState.MusicFrequency = kSecondsToFirstTrack;
}

// What the next world must not inherit.
void ResetHud() {
  Hide("PlayerOxygenBar", "RideChargeFrame");
  Ui("PlayMainFrameSneak")->DisChecked();
  Ui("PlayMainFrameFly")->DisChecked();
  ClearInstanceData();
}

// A lost connection ends play from any state, and nothing that needs the world may be left over the lobby:
// no question about it, no toast that opens one of its screens, and no leave of a room or kick from it that
// is gone.
void SurviveGame_Quit() {
  Hide("MapFrame", "BattleFrame", "BattleDeathFrame", "ChatInputFrame", "ChatContentFrame");
  Hide("PlayMainFrame", "UIHideFrame", "SetMenuFrame", "GameSetFrame", "GameOptionFrame");
  Hide("AchievementFinishTipsFrame");
  roomState.SendMsgWaitTime = 0;
  DropQueuedKicks();
  CloseWorldBoxes();
  ResetHud();
  if (InTutorialWorld()) {
    Hide("GuideFingerFrame", "GuideTipsFrame", "GuideFontFrame", "GuideTaskFrame", "SurvivalGameNovice",
         "NoviceAwardFrame", "NoviceGuideEndFrame");
  }
  playFrameState.AutoOpenPlayerInfo = true;
}

void ExtremityTipsFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  Ui("ExtremityTipsFrameDesc")->SetText(Str(kExtremeModeTips), kWhite);
}

void ExtremityTipsFrame_OnClick(Frame* self) { self->Hide(); }

}  // namespace

void RegisterPlayStage(Registry& registry) {
  VORN_EXPOSE(registry, SurviveGame_Enter);
  VORN_EXPOSE(registry, SurviveGame_Quit);
  VORN_BIND(registry, ExtremityTipsFrame_OnShow);
  VORN_BIND(registry, ExtremityTipsFrame_OnClick);
}

}  // namespace vorn::mobile
