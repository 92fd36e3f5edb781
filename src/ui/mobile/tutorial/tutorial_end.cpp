// The tutorial's end, where the player names a first world or goes to the lobby.
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kCongratulations{327};
constexpr StringId kNameYourWorld{328};

// Either way every panel closes, so that none is still open in the world that the main menu creates next.
void LeaveTutorial(std::string_view statisticsEvent) {
  Hide("NoviceGuideEndFrame", "GuideTaskFrame");
  HideAllFrame();
  SetGuideFlag(guide_flag::kNoviceTeach);
  pendingWork.DelNoviceMap = true;
  ClientMgr->statisticsGameEvent(statisticsEvent);
  ClientMgr->gotoGame(kMainMenuStage);
}

void NoviceGuideEndFrame_OnShow() {
  Ui("NoviceGuideEndFrameTitle")->SetText(Str(kCongratulations));
  Ui("NoviceGuideEndFrameTitle1")->SetText(Str(kNameYourWorld));
  Ui("NoviceGuideEndFrameEdit")->SetDefaultText(AccountManager->getNickName() + Str(kSurvivalWorldName));
}

void NoviceGuideEndFrameEdit_OnFocusLost(Frame* self) { ClearBannedName(self); }

void NoviceGuideEndFrameStarBtn_OnClick() {
  pendingWork.GoToGame = true;
  pendingWork.GoToGameWorldName = TextOrDefault(Ui("NoviceGuideEndFrameEdit"));
  LeaveTutorial("FinishNewOWSurvive");
}

void NoviceGuideEndFrameBackMainMenu_OnClick() { LeaveTutorial("FinishNewOWBackMainMenu"); }

}  // namespace

void RegisterTutorialEnd(Registry& registry) {
  VORN_BIND(registry, NoviceGuideEndFrame_OnShow);
  VORN_BIND(registry, NoviceGuideEndFrameEdit_OnFocusLost);
  VORN_BIND(registry, NoviceGuideEndFrameStarBtn_OnClick);
  VORN_BIND(registry, NoviceGuideEndFrameBackMainMenu_OnClick);
}

}  // namespace vorn::mobile
