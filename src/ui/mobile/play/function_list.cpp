// The fold-out list at the HUD's left edge, and the buttons beside it. It also opens the map for the compass.
#include "ui/mobile/play/function_list.h"

#include "host/client_cur_game.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/screen_state.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kAchievementsShift = -30;  // from the middle of the shortcut bar

void SetListOpen(bool open) {
  Ui("PlayLeftGongNengExtend")->SetShown(!open);
  Ui("PlayLeftGongNengShrink")->SetShown(open);
  Ui("PlayLeftGongNengList")->SetShown(open);
}

void PlayLeftGongNengExtend_OnClick() {
  if (AtGuideStep(GuideStep::ThirdReward, GuideStep::OpenTable, GuideStep::ChooseBread)) return;
  SetListOpen(true);
  if (IsShown("GongNengFrameList")) GongNengFrameGongNengCheckBtn_OnClick();
}

void PlayLeftGongNengShrink_OnClick() { SetListOpen(false); }

void OpenMap() {
  if (!CurMainPlayer) return;
  ClearPlayScreen();
  ClientCurGame->enableMinimap(true);
  Show("MapFrame");
  CurMainPlayer->setUIHide(true, true);
  SetListOpen(false);
}

void PlayLeftGongNengListMapBtn_OnClick() { OpenMap(); }

void CompassOpenMap_OnClick() { OpenMap(); }

void OpenAchievements() {
  playState.AchievementFrameType = AchievementScope::World;
  Frame* panel = Ui("AchievementFrame");
  panel->Show();
  panel->SetPoint(Anchor::Bottom, Ui("PlayShortcut"), Anchor::Top, kAchievementsShift, 0);
}

void PlayLeftGongNengListAchievementBtn_OnClick() {
  if (!IsShown("AchievementFrame")) OpenAchievements();
  SetListOpen(false);
}

void PlayEnchantBtn_OnClick() {
  if (IsShown("EnchantFrame")) return Hide("EnchantFrame");
  Enchant_Type = EnchantType::Random;
  Show("EnchantFrame");
}

void PlayLeftGongNengListEnchantBtn_OnClick() {
  PlayEnchantBtn_OnClick();
  SetListOpen(false);
}

void ArchiveGradeBtn_OnClick() { Toggle("ArchiveGradeFrame"); }

// Whether the list, or its handle while it is folded, carries the mark of a reward to claim. Each mark is a
// child of its control, so only that of the one in view can be seen.
void SetLeftGongNengFrameTag(bool isShow) {
  Ui("PlayLeftGongNengExtendRewardTag")->SetShown(isShow);
  Ui("PlayLeftGongNengListAchievementBtnRewardTag")->SetShown(isShow);
}

}  // namespace

void PlayAchievementBtn_OnClick() {
  IsShown("AchievementFrame") ? Hide("AchievementFrame") : OpenAchievements();
}

void RegisterFunctionList(Registry& registry) {
  VORN_EXPOSE(registry, SetLeftGongNengFrameTag);
  VORN_BIND(registry, PlayLeftGongNengExtend_OnClick);
  VORN_BIND(registry, PlayLeftGongNengShrink_OnClick);
  VORN_BIND(registry, PlayLeftGongNengListMapBtn_OnClick);
  VORN_BIND(registry, CompassOpenMap_OnClick);
  VORN_BIND(registry, PlayLeftGongNengListAchievementBtn_OnClick);
  VORN_BIND(registry, PlayEnchantBtn_OnClick);
  VORN_BIND(registry, PlayLeftGongNengListEnchantBtn_OnClick);
  VORN_BIND(registry, ArchiveGradeBtn_OnClick);
  VORN_BIND_NOTHING(registry, RideInfoBtn_OnClick);
  VORN_BIND(registry, PlayAchievementBtn_OnClick);
  hooks.PlayLeftGongNengShrink_OnClick.fill(PlayLeftGongNengShrink_OnClick);
}

}  // namespace vorn::mobile
