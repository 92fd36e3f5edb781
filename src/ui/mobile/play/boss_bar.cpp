// The boss bar, with the boss's health and its lines of dialogue, and the monument to its defeat.
#include "ui/mobile/play/boss_bar.h"

#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/panels.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Shows a boss's name and health through UpdateBossHpFrame, and fades out its lines of dialogue. A
// dialogue event starts the timer in the state, and the frame's updates run it down until
// EndDialogue clears the line. The monument is a separate panel that closes when tapped.
constexpr double kFullBarWidth = 552;
// The time left is used directly as alpha, so a value above 1 would start lines with an alpha
// above 1.
constexpr double kDialogueSeconds = 1;

struct State {
  double DialogueShowTime = 0;  // seconds left, and the line's alpha
} state;

void SetDialogueAlpha(double alpha) {
  Ui("BossHpFrameDialogueBkg")->SetBlendAlpha(alpha);
  Ui("BossHpFrameDialogue")->SetBlendAlpha(alpha);
}

void EndDialogue() {
  Hide("BossHpFrameDialogueBkg");
  Ui("BossHpFrameDialogue")->Clear();
  // The fade leaves both frames almost transparent; without this the next line would first appear
  // that way.
  SetDialogueAlpha(1);
}

void BossHpFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  self->RegisterEvent(GIE_GAME_DIALOGUE);
}

void BossHpFrame_OnEvent(Frame* self) {
  if (!self->IsShown()) return;
  state.DialogueShowTime = kDialogueSeconds;
  Show("BossHpFrameDialogueBkg");
  Ui("BossHpFrameDialogue")->SetText(CurEventBody().dialogue.info);
}

void BossHpFrame_OnUpdate(double elapsed) {
  if (!IsShown("BossHpFrameDialogueBkg")) return;
  state.DialogueShowTime -= elapsed;
  state.DialogueShowTime < 0 ? EndDialogue() : SetDialogueAlpha(state.DialogueShowTime);
}

void MonumentFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  Ui("MonumentFrameDesc")->SetText("于2015年8月8日战胜了一代黑龙!挑战时间5分钟", kWhite);
}

void MonumentFrame_OnClick(Frame* self) { self->Hide(); }

}  // namespace

void UpdateBossHpFrame(int hp, MobId monsterId) {
  Ui("BossHpFrame")->SetShown(hp >= 0);
  const MonsterDef* boss = hp >= 0 ? DefMgr->getMonsterDef(monsterId) : nullptr;
  // For an unknown monster the bar still shows, with its name and width unchanged.
  if (!boss) return;
  Ui("BossHpFrameName")->SetText(boss->Name);
  // A share of 0.5 makes the bar 276 wide.
  Ui("BossHpFrameHp")->SetWidth(kFullBarWidth * Share(hp, boss->Life));
}

void RegisterBossBar(Registry& registry) {
  state = {};
  VORN_BIND(registry, BossHpFrame_OnLoad);
  VORN_BIND(registry, BossHpFrame_OnEvent);
  VORN_BIND_NOTHING(registry, BossHpFrame_OnShow);
  VORN_BIND(registry, BossHpFrame_OnUpdate);
  VORN_BIND(registry, MonumentFrame_OnShow);
  VORN_BIND(registry, MonumentFrame_OnClick);
}

}  // namespace vorn::mobile
