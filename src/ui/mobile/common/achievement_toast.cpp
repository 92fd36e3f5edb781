// The toast that slides in from the top edge when an achievement is reached.
#include "ui/mobile/common/achievement_toast.h"

#include <algorithm>

#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kShowSeconds = 3;
constexpr int kSlidePerTick = 20;
// At 20 a tick, the full slide takes 5 ticks.
constexpr int kSlideLength = 100;

// The offset mirrors where SlideTo last put the toast, so each tick can go on from there.
struct State {
  double AchievementFinishTipsShowTime = 0;  // seconds left
  int offset = 0;
  AchievementScope TipsAchiType = AchievementScope::Account;
} state;

// The toast's bottom edge hangs from the top edge: at offset 0 it lies just out of view, and a
// larger offset brings it further down.
void SlideTo(Frame* toast, int offset) {
  state.offset = offset;
  toast->SetPoint(Anchor::Bottom, nullptr, Anchor::Top, 0, offset);
}

void AchievementFinishTipsFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void AchievementFinishTipsFrame_OnShow(Frame* self) { SlideTo(self, 0); }

void AchievementFinishTipsFrame_OnHide(Frame* self) { SlideTo(self, 0); }

// While time is left the toast slides in and then rests at 100. Afterwards it goes 80, 60, 40, 20,
// 0, -20, and hides on that sixth tick, when the offset falls below 0. During the guide's
// ChooseMakeTab step it stays where it is, although the time runs on.
void AchievementFinishTipsFrame_OnUpdate(Frame* self, double elapsed) {
  state.AchievementFinishTipsShowTime -= elapsed;
  if (state.AchievementFinishTipsShowTime >= 0) {
    SlideTo(self, std::min(state.offset + kSlidePerTick, kSlideLength));
  } else if (!AtGuideStep(GuideStep::ChooseMakeTab)) {
    SlideTo(self, state.offset - kSlidePerTick);
    if (state.offset < 0) self->Hide();
  }
}

// The achievement screen is one of play's panels: over a screen of the main menu it would close that screen
// and leave nothing behind it.
void AchievementFinishTipsFrame_OnClick() {
  if (!ClientCurGame->isInGame() || IsShown("AchievementFrame")) return;
  // The scope is that of the achievement announced last.
  playState.AchievementFrameType = state.TipsAchiType;
  Show("AchievementFrame");
}

}  // namespace

// Ignores unknown ids, states other than Active, and progress short of the goal: with a goal of
// 10, a count of 9 returns and 10 announces.
void UpdateAchievementFinishTips(AchievementId id) {
  const AchievementDef* def = AchievementMgr->getAchievementDef(id);
  if (!def || AchievementMgr->getAchievementState(id) != AchievementState::Active ||
      AchievementMgr->getAchievementArryNum(id) < def->GoalNum) {
    return;
  }
  // A second achievement isn't queued. It takes over the toast's icon, name and click target, and
  // starts the 3 seconds again.
  state.AchievementFinishTipsShowTime = kShowSeconds;
  // Every type but World is treated as Account.
  state.TipsAchiType =
      def->Type == AchievementScope::World ? AchievementScope::World : AchievementScope::Account;
  PlayUiSound("sounds/ui/info/achievement_reach.ogg");
  SetItemIcon(Ui("AchievementFinishTipsFrameIcon"), def->IconID);
  Ui("AchievementFinishTipsFrameName")->SetText(def->Name);
  Show("AchievementFinishTipsFrame", "PlayAchievementBtnRewardTag");
}

// Clears the timer, offset and scope, so nothing carries over from an earlier registration.
void RegisterAchievementToast(Registry& registry) {
  state = {};
  VORN_BIND(registry, AchievementFinishTipsFrame_OnLoad);
  VORN_BIND(registry, AchievementFinishTipsFrame_OnShow);
  VORN_BIND(registry, AchievementFinishTipsFrame_OnHide);
  VORN_BIND(registry, AchievementFinishTipsFrame_OnUpdate);
  VORN_BIND(registry, AchievementFinishTipsFrame_OnClick);
}

}  // namespace vorn::mobile
