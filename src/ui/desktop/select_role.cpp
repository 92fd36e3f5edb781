// The first login: a nickname for the role.
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/model_actor.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/desktop/helpers.h"
#include "ui/shared/nickname.h"

namespace vorn::desktop {
namespace {

// Lets a new player name the role while its model is on view. The camera is set once on load; the
// model is attached to the view when the frame shows and detached when it hides. The enter button
// saves the role and then asks to go online, and the lobby opens only when the event for that
// arrives.
constexpr int kRoleModel = 1;  // the desktop offers no choice

Frame* RoleView() { return Ui("SelectRoleView"); }

void SelectRoleFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_LOGIN_ONLINE);
  RoleView()->setCameraWidthFov(54);
  RoleView()->setCameraLookAt({0, 220, -1200}, {0, 128, 0});
  RoleView()->setActorPosition({0, 0, -300});
}

void SelectRoleFrame_OnShow() { ClientCurGame->getSelectRole()->attachUIModelView(RoleView()); }

// Undoes SelectRoleFrame_OnShow on the same view; the two must stay a pair.
void SelectRoleFrame_OnHide() { ClientCurGame->getSelectRole()->detachUIModelView(RoleView()); }

void SelectRoleFrame_OnEvent(Frame* self) {
  // The same event follows an ordinary login, which never opened this frame. The login screen then
  // shows the lobby by itself.
  if (!self->IsShown()) return;
  self->Hide();
  Show("LobbyFrame");
}

void CreateRoleRandNameBtn_OnClick() { Ui("CreateRoleFrameNickEdit")->SetText(RandomNickname()); }

void CreateRoleEnterBtn_OnClick() {
  // When the change of role is refused, no login is asked for and the frame stays open for another
  // name.
  if (AccountManager->requestModifyRole(Ui("CreateRoleFrameNickEdit")->GetText(), kRoleModel)) {
    ClientCurGame->requestLoginOnline();
  }
}

// Sets a speed, not an angle: the model turns until the release sets it back to 0. The right
// button uses the same speed with its sign reversed.
void CreateRoleRotateLeftBtn_OnMouseDown() { RoleView()->setRotateSpeed(ROTATE_ACTOR_SPEED); }
void CreateRoleRotateLeftBtn_OnMouseUp() { RoleView()->setRotateSpeed(0); }
void CreateRoleRotateRightBtn_OnMouseDown() { RoleView()->setRotateSpeed(-ROTATE_ACTOR_SPEED); }
void CreateRoleRotateRightBtn_OnMouseUp() { RoleView()->setRotateSpeed(0); }

}  // namespace

void RegisterSelectRole(Registry& registry) {
  VORN_BIND(registry, SelectRoleFrame_OnLoad);
  VORN_BIND(registry, SelectRoleFrame_OnShow);
  VORN_BIND(registry, SelectRoleFrame_OnHide);
  VORN_BIND(registry, SelectRoleFrame_OnEvent);
  VORN_BIND(registry, CreateRoleRandNameBtn_OnClick);
  VORN_BIND(registry, CreateRoleEnterBtn_OnClick);
  VORN_BIND(registry, CreateRoleRotateLeftBtn_OnMouseDown);
  VORN_BIND(registry, CreateRoleRotateLeftBtn_OnMouseUp);
  VORN_BIND(registry, CreateRoleRotateRightBtn_OnMouseDown);
  VORN_BIND(registry, CreateRoleRotateRightBtn_OnMouseUp);
}

}  // namespace vorn::desktop
