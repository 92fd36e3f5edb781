// The first login: the player gives a nickname, picks one of two roles, and takes or skips the tutorial.
#include <fmt/core.h>

#include <array>
#include <utility>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/login.h"
#include "ui/mobile/menu/main_menu_stage.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr StringId kTutorialHint{87};
constexpr StringId kPickRoleHint{88};
constexpr StringId kNoRoleChosen{89};
constexpr StringId kTutorialQuestion{91};

constexpr double kBubbleTop = 65;
constexpr int kNoSlot = -1;
constexpr int kChosenAnchor = 1;
constexpr double kRestingScale = 1, kPressedScale = 0.95, kChosenScale = 1.4;

struct Role {
  // Used as it is to fetch the actor, and with 1 added to store the choice: 1 is saved as model 2,
  // and 7 as model 8.
  int index;  // its model less 1
  int restingAnchor;
  int effect;
  std::string_view statisticsName;
  std::string_view name;
  std::string_view description;
};

// By their slots in the view.
constexpr std::array<Role, 2> t_RoleInfo{{
    {1, 2, 1103, "player02xiaonanhai", "巴扎", "    原名巴扎·黑，从小生活在原始部落，拥有较强的生存能力"},
    {7, 3, 1104, "player08xiaonvhai", "妮妮", "\t妮妮是巴扎的妹妹，心地善良，喜欢大自然的花花草草"},
}};

// A pick takes two steps: pressing fills CurSelectIndex, and releasing moves it to
// SelectRoleIndex. Outside a press CurSelectIndex is kNoSlot.
struct State {
  std::string RoleNickName;       // no role can be picked while it is empty
  int SelectRoleIndex = kNoSlot;  // the chosen slot
  int CurSelectIndex = kNoSlot;   // the slot under the finger
} state;

// The view.

Frame* RoleView() { return Ui("SelectRoleView"); }

void AimCamera() {
  RoleView()->setCameraLookAt({0, 216, -1200}, {0, 127, 0});
  RoleView()->setCameraFov(30);
}

void ScaleRole(int slot, double scale) { RoleView()->setActorScale({scale, scale, scale}, slot); }

void StandAtRest(int slot) {
  RoleView()->bindActorToAnchor(t_RoleInfo[slot].restingAnchor, slot);
  RoleView()->playActorAnim(kIdleAnimation, slot);
}

// Undoes just the scale and the effect. That is all SelectRoleFrame_OnHide needs, while SendBack
// also returns the actor to its place.
void StopShowingOff(int slot) {
  ScaleRole(slot, kRestingScale);
  RoleView()->stopEffect(t_RoleInfo[slot].effect, slot);
}

void SendBack(int slot) {
  StandAtRest(slot);
  RoleView()->setActorCollide(true, slot);
  StopShowingOff(slot);
}

// Every change made here is undone by SendBack: the anchor, the animation, the collision, the
// scale and the effect. Something added to one needs its counterpart in the other.
void BringForward(int slot) {
  RoleView()->bindActorToAnchor(kChosenAnchor, slot);
  RoleView()->playActorAnim(kShowOffAnimation, slot);
  RoleView()->setActorCollide(false, slot);
  ScaleRole(slot, kChosenScale);
  RoleView()->playEffect(t_RoleInfo[slot].effect, slot);
}

void PresentRoles() {
  for (int slot = 0; slot < std::ssize(t_RoleInfo); ++slot) {
    // Without an actor the slot is left unattached, and the other role is still presented.
    if (ModelActor* actor = BuddyManager->getSelectRole(t_RoleInfo[slot].index)) {
      actor->attachUIModelView(RoleView(), slot);
    }
    StandAtRest(slot);
  }
  AimCamera();
}

void Describe(const Role& role) {
  Show("SelectRoleFrameNextBtn", "SelectRoleFrameNameBkg", "SelectRoleFrameDescBkg");
  Ui("SelectRoleFrameName")->SetText(role.name);
  Ui("SelectRoleFrameDescName")->SetText(fmt::format("{}:", role.name));
  Ui("SelectRoleFrameDesc")->SetText(role.description, kWhite);
}

// The nickname.

void ProposeNickname() { Ui("InputRoleNameFrameNameEdit")->SetText(RandomNickname()); }

void InputRoleNameFrame_OnShow() { ProposeNickname(); }
void InputRoleNameFrameRandomBtn_OnClick() { ProposeNickname(); }

void InputRoleNameFrameOkBtn_OnClick() {
  const std::string& name = Ui("InputRoleNameFrameNameEdit")->GetText();
  // A rejected name leaves the dialog open and RoleNickName as it was, so the roles still can't be
  // picked on a first visit.
  if (!AcceptNickname(name)) return;
  state.RoleNickName = name;
  Hide("InputRoleNameFrame");
  PresentRoles();
  if (!HasGuideFlag(guide_flag::kSelectRole)) ShowGuideBubble(kBubbleTop, kPickRoleHint);
}

// The choice.

void SelectRoleFrame_OnShow() {
  // Relies on the login having set IsFirstLogin before it showed this screen. The roles themselves
  // appear once the nickname has been accepted.
  if (login.IsFirstLogin) Show("InputRoleNameFrame");
  RoleView()->setBackground("ui/models/selrole1.omod");
  RoleView()->addBackgroundEffect("particles/1100.ent", {0, 0, 0});
  AimCamera();
}

void SelectRoleFrame_OnHide() {
  if (state.SelectRoleIndex != kNoSlot) StopShowingOff(state.SelectRoleIndex);
}

void SelectRoleFrame_OnMouseDown() {
  const int slot =
      RoleView()->getActorOnScreenPoint(UIFrameMgr->GetCursorPosX(), UIFrameMgr->GetCursorPosY());
  // The slot is checked before it is used as an index, and a press before the nickname is settled
  // counts for nothing.
  if (slot < 0 || slot >= std::ssize(t_RoleInfo) || state.RoleNickName.empty()) return;
  state.CurSelectIndex = slot;
  ScaleRole(slot, kPressedScale);
}

// Chooses the role that was pressed, wherever the finger is by now. With slot 0 chosen and slot 1
// pressed, 0 goes back to anchor 2, SelectRoleIndex becomes 1, CurSelectIndex returns to -1, and 1
// grows from 0.95 to 1.4 at anchor 1.
void SelectRoleFrame_OnMouseUp() {
  if (state.CurSelectIndex == kNoSlot) return;
  // The old role leaves first, because both would stand at kChosenAnchor. It also makes a second
  // press on the chosen role harmless: the role goes back and comes forward again.
  if (state.SelectRoleIndex != kNoSlot) SendBack(state.SelectRoleIndex);
  state.SelectRoleIndex = std::exchange(state.CurSelectIndex, kNoSlot);
  BringForward(state.SelectRoleIndex);
  Describe(t_RoleInfo[state.SelectRoleIndex]);
  Hide("GuideTipsFrame");
}

// The two ways out.

// Stores the nickname and the role, and closes the screen. False, and nothing changes, when the host refuses.
bool SaveRole() {
  if (state.SelectRoleIndex == kNoSlot) return false;
  const Role& role = t_RoleInfo[state.SelectRoleIndex];
  // The host is asked before anything else is touched, so after a refusal the screen stays open
  // with the choice intact and the player can try again.
  if (!AccountManager->requestModifyRole(state.RoleNickName, role.index + 1)) return false;
  SetGuideFlag(guide_flag::kSelectRole);
  Hide("SelectRoleFrame");
  ClientMgr->statisticsGameChooseRole(role.statisticsName);
  return true;
}

void EnterLobby() {
  if (!SaveRole()) return;
  // This way passes the tutorial by, so its flag is set here; SelectRoleFrameSkipNextBtn_OnClick
  // doesn't set it.
  SetGuideFlag(guide_flag::kNoviceTeach);
  ShowLobby();
}

// Despite its name, the way into the tutorial.
void SelectRoleFrameSkipNextBtn_OnClick() {
  if (!SaveRole()) return;
  Show("LoadingFrame");
  if (AccountManager->requestEnterWorld(NewbieWorldId)) {
    CountWorldEntry(WorldType::Survival);
  } else {
    // SaveRole has already closed the role screen, so the lobby has to be shown or the player
    // would be left without a screen. The nickname and the role stay saved.
    Hide("LoadingFrame");
    ShowLobby();
    ShowGameTips(kRequestFailed);
  }
}

// Clears away the bubble and the grey backdrop that SelectRoleFrameNextBtn_OnClick put up with the
// question. Both answers need this before they go on, whether or not the role can then be saved.
void AnswerTutorialQuestion(std::string_view statisticsEvent) {
  Hide("GuideTipsFrame", "GuideGrayBkgFrame");
  ClientMgr->statisticsGameEvent(statisticsEvent);
}

void TakeTutorial() {
  AnswerTutorialQuestion("SelectRoleEnterNewOW");
  SelectRoleFrameSkipNextBtn_OnClick();
}

void SkipTutorial() {
  AnswerTutorialQuestion("SelectRoleSkipNewOW");
  EnterLobby();
}

// The tutorial is offered only while the kSelectRole flag is unset. SaveRole sets that flag, so an
// account that has stored a role goes straight to the lobby.
void SelectRoleFrameNextBtn_OnClick(Frame* self) {
  if (state.SelectRoleIndex == kNoSlot) {
    ShowGameTips(kNoRoleChosen);
  } else if (HasGuideFlag(guide_flag::kSelectRole)) {
    EnterLobby();
  } else {
    ShowGuideBubble(kBubbleTop, kTutorialHint);
    MessageBox(BoxType::EnterTutorial, kTutorialQuestion, confirm::kEnterTutorial);
    Show("GuideGrayBkgFrame");
    // Keeps the question from being asked twice. Describe shows the button again when a role is
    // picked.
    self->Hide();
  }
}

}  // namespace

void RegisterSelectRole(Registry& registry) {
  state = {};
  // The box only carries the tag kEnterTutorial; this is where its left button comes to mean the
  // tutorial and its right one the lobby.
  OnConfirm(confirm::kEnterTutorial, {.left = TakeTutorial, .right = SkipTutorial});
  VORN_BIND(registry, InputRoleNameFrame_OnShow);
  VORN_BIND(registry, InputRoleNameFrameRandomBtn_OnClick);
  VORN_BIND(registry, InputRoleNameFrameOkBtn_OnClick);
  VORN_BIND_NOTHING(registry, SelectRoleFrame_OnLoad);
  VORN_BIND_NOTHING(registry, SelectRoleFrame_OnEvent);
  VORN_BIND(registry, SelectRoleFrame_OnShow);
  VORN_BIND(registry, SelectRoleFrame_OnHide);
  VORN_BIND(registry, SelectRoleFrame_OnMouseDown);
  VORN_BIND(registry, SelectRoleFrame_OnMouseUp);
  VORN_BIND(registry, SelectRoleFrameNextBtn_OnClick);
}

}  // namespace vorn::mobile
