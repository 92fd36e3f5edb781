// The achievement screen's frame: its tabs, their badges, and the host's events, which it follows while
// hidden too.
#include "ui/mobile/tutorial/achievement_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/achievement_toast.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/tutorial/achievement_rules.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kPointsLabel{57};
constexpr StringId kScoreLabel{133};

constexpr Color kChosenCaption = kWhite;
constexpr Color kPlainCaption{214, 186, 146};

struct Tab {
  AchievementGroup group;
  std::string_view button;
};

// The novice group has a button too, which never shows.
constexpr Tab t_achievementLabelBtnInfo[] = {
    {AchievementGroup::Main, "AchievementFrameMainBtn"},
    {AchievementGroup::Production, "AchievementFrameProductionBtn"},
    {AchievementGroup::Fight, "AchievementFrameFightBtn"},
    {AchievementGroup::Other, "AchievementFrameOtherBtn"},
    {AchievementGroup::Extremity, "AchievementFrameExtremityBtn"},
};

struct State {
  // Announced less claimed, since the start: below 0 once a reward of an earlier run is claimed.
  std::map<AchievementGroup, int> rewards;
} state;

// A group without an entry gets one at 0 here, which shows no badge.
bool HasReward(const Tab& tab) { return state.rewards[tab.group] > 0; }

bool hasFinishAchievement() { return std::ranges::any_of(t_achievementLabelBtnInfo, HasReward); }

void UpdateRewardTag() {
  for (const Tab& tab : t_achievementLabelBtnInfo) Ui(tab.button, "RewardTag")->SetShown(HasReward(tab));
}

// Must run before the tree is painted: painting only adds lines, so those of the previous group
// would otherwise stay on the canvas.
void UpdateAchievementLabelBtnState(AchievementGroup group) {
  Ui("AchievementLine")->clearLine();
  Ui("AchievementIconInfo")->resetOffsetPos();
  for (const Tab& tab : t_achievementLabelBtnInfo) {
    const bool chosen = tab.group == group;
    Ui(tab.button)->SetChecked(chosen);
    ShowTabFace(Ui(tab.button), chosen);
    Ui(tab.button, "Icon")->SetTextColor(chosen ? kChosenCaption : kPlainCaption);
  }
}

void ShowGroup(AchievementGroup group) {
  // Comes first because the tree takes its list of achievements from this field, both for painting
  // and for the size of its plane.
  achievementChoice.CurAchievementGroup = group;
  UpdateAchievementLabelBtnState(group);
  UpdateAchievementInfo();
  SetDefaultAchievementShow();
  UpdateSlidingFrameSize();
}

void ChooseTab(AchievementGroup group) {
  // A tap on the tab already open keeps the scroll position and the chosen achievement, which
  // ShowGroup would reset.
  if (group != achievementChoice.CurAchievementGroup) ShowGroup(group);
}

std::string Figure(StringId label, int value) { return fmt::format("{}#cffffff{}", Str(label), value); }

// Events.

// An open screen stays on the group that its tabs and its tree show.
void FollowGroupOf(const AchievementDef& def) {
  if (!IsShown("AchievementFrame")) achievementChoice.CurAchievementGroup = def.Group;
  UpdateAchievementState(def.Group);
}

void OnProgress(AchievementId id) {
  // Repainting comes before FollowGroupOf. The button plays its unlock effect when the stored
  // state is still below Active, and FollowGroupOf stores the new state for the whole group, so
  // the effect would be lost the other way round.
  UpdateOneAchievementInfo(id);
  ChooseAchievement(achievementChoice.CurChooseAchievementId);
  if (const AchievementDef* def = AchievementMgr->getAchievementDef(id)) FollowGroupOf(*def);
  UpdateTrackInfo();
}

void OnReward(AchievementGroup group, AchievementId id) {
  // Counted whether or not the screen is open, because the badges are drawn from this count at the
  // next show.
  ++state.rewards[group];
  if (IsShown("AchievementFrame")) {
    UpdateRewardTag();
  } else if (const AchievementDef* def = AchievementMgr->getAchievementDef(id)) {
    // Set before FollowGroupOf, whose writes depend on it: in the account's scope, the states of
    // world achievements are left as they are.
    playState.AchievementFrameType =
        ClientCurGame->isInGame() ? AchievementScope::World : AchievementScope::Account;
    FollowGroupOf(*def);
  }
  UpdateAchievementFinishTips(id);
}

void AchievementFrame_OnEvent(EventId event) {
  const EventBody& body = CurEventBody();
  // Only two events are registered, so whatever is not a change is a reward. Each reads its own
  // part of the event body.
  if (event == GE_ACHIEVEMENT_CHANGE) return OnProgress(body.achievementChange.achievementid);
  OnReward(AchievementGroup{body.achievementReward.type}, body.achievementReward.achievementid);
}

// Handlers.

void AchievementFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_ACHIEVEMENT_CHANGE, GE_ACHIEVEMENT_REWARD);
  // The tree's nodes hold null pointers until this call, and painting follows them without a
  // check, so it belongs to loading, ahead of any show or event.
  FindAchievementButtons();
}

// A death screen stays beneath, to be answered once the screen closes.
void AchievementFrame_OnShow(Frame* self) {
  HideAllFrameButDeathScreens(self->GetName());
  // Without a current world this is false, so the score line below reaches CurWorld only when
  // there is one.
  const bool extreme = CurWorld && CurWorld->isExtremityMode();
  for (const Tab& tab : t_achievementLabelBtnInfo) {
    // An extreme world shows the Extremity tab alone, and elsewhere that tab is the one left out.
    Ui(tab.button)->SetShown((tab.group == AchievementGroup::Extremity) == extreme);
  }
  Ui("AchievementFrameScoreBkg")->SetShown(extreme);
  ReplaceText(
      Ui("AchievementFrameScore"),
      extreme ? Figure(kScoreLabel, AccountManager->getAccountData()->getOWScore(CurWorld->getOWID())) : "");
  UpdateRewardTag();
  // Calls ShowGroup, not ChooseTab: events that came while the screen was hidden may have made
  // this the current group already, and ChooseTab would then draw nothing.
  ShowGroup(extreme ? AchievementGroup::Extremity : AchievementGroup::Main);
  UpdateAchievementPoint();
}

// The tracker stands still in the account's view, which therefore ends with the screen.
void AchievementFrame_OnHide() {
  Ui("AchievementIconInfo")->resetOffsetPos();
  if (playState.IsOpenTrack) playState.AchievementFrameType = AchievementScope::World;
}

void AchievementFrameMainBtn_OnClick() { ChooseTab(AchievementGroup::Main); }
void AchievementFrameProductionBtn_OnClick() { ChooseTab(AchievementGroup::Production); }
void AchievementFrameFightBtn_OnClick() { ChooseTab(AchievementGroup::Fight); }
void AchievementFrameOtherBtn_OnClick() { ChooseTab(AchievementGroup::Other); }
void AchievementFrameCloseBtn_OnClick() { Hide("AchievementFrame"); }
void AchievementFrameCloseBtn_OnMounseDown(Frame* self) { PressCloseIcon(self); }
void AchievementFrameCloseBtn_OnMouseUp(Frame* self) { ReleaseCloseIcon(self); }

}  // namespace

void CountClaim() {
  // The claim is taken from the group on screen. With one reward waiting in Main and one in Fight,
  // a claim in Main brings it to 0 and clears its badge, while the HUD's badge stays for Fight.
  --state.rewards[achievementChoice.CurAchievementGroup];
  UpdateRewardTag();
  Ui("PlayAchievementBtnRewardTag")->SetShown(hasFinishAchievement());
}

void UpdateAchievementPoint() {
  Ui("AchievementFramePoint")->SetText(Figure(kPointsLabel, AccountManager->getAchievementPoints()));
}

void RegisterAchievementScreen(Registry& registry) {
  // Both objects outlive a registration, so a new one starts with no counted rewards, no group and
  // no chosen achievement.
  state = {};
  achievementChoice = {};
  VORN_BIND(registry, AchievementFrame_OnLoad);
  VORN_BIND(registry, AchievementFrame_OnEvent);
  VORN_BIND(registry, AchievementFrame_OnShow);
  VORN_BIND(registry, AchievementFrame_OnHide);
  VORN_BIND(registry, AchievementFrameMainBtn_OnClick);
  VORN_BIND(registry, AchievementFrameProductionBtn_OnClick);
  VORN_BIND(registry, AchievementFrameFightBtn_OnClick);
  VORN_BIND(registry, AchievementFrameOtherBtn_OnClick);
  // This tab is shown only where it is the sole one, so a click has no other group to leave.
  VORN_BIND_NOTHING(registry, AchievementFrameExtremityBtn_OnClick);
  VORN_BIND(registry, AchievementFrameCloseBtn_OnClick);
  VORN_BIND(registry, AchievementFrameCloseBtn_OnMounseDown);
  VORN_BIND(registry, AchievementFrameCloseBtn_OnMouseUp);
}

}  // namespace vorn::mobile
