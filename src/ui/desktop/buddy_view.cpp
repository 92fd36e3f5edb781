// A look at one buddy.
#include "host/buddy_manager.h"
#include "host/client_cur_game.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/desktop/buddies.h"
#include "ui/desktop/helpers.h"

namespace vorn::desktop {
namespace {

// Shows the buddy selected in the buddy list, with a model that can be turned. Showing the window
// looks the buddy up by uin, writes the two texts and attaches the select role's model to the
// view; hiding it detaches that model. The selection must be made before the window is shown, as
// it is read only then.
Frame* RoleView() { return Ui("BuddyViewFrameRoleView"); }

void BuddyViewFrame_OnShow() {
  const BuddyEntry* buddy = BuddyManager->findBuddy(buddies.CurSelectBuddyUIN);
  // The selected uin may no longer have an entry, and then there is no name to write.
  if (!buddy) return;
  Ui("BuddyViewFrameNickName")->SetText(LiteralText(buddy->name));
  Ui("BuddyViewFrameWhoseWorld")->SetText(LiteralText(buddy->name) + "的世界");
  ClientCurGame->getSelectRole()->attachUIModelView(RoleView());
}

void BuddyViewFrame_OnHide() { ClientCurGame->getSelectRole()->detachUIModelView(RoleView()); }

// The sign sets the direction: left is positive, right negative. Holding for half a second turns
// the model by 90 degrees, and releasing sets the speed to 0.
void BuddyViewRotateLeftBtn_OnMouseDown() { RoleView()->setRotateSpeed(ROTATE_ACTOR_SPEED); }
void BuddyViewRotateLeftBtn_OnMouseUp() { RoleView()->setRotateSpeed(0); }
void BuddyViewRotateRightBtn_OnMouseDown() { RoleView()->setRotateSpeed(-ROTATE_ACTOR_SPEED); }
void BuddyViewRotateRightBtn_OnMouseUp() { RoleView()->setRotateSpeed(0); }

void BuddyViewFrameClose_OnClick() { Hide("BuddyViewFrame"); }

}  // namespace

void RegisterBuddyView(Registry& registry) {
  VORN_BIND_NOTHING(registry, BuddyViewFrame_OnLoad);
  VORN_BIND_NOTHING(registry, BuddyViewFrame_OnEvent);
  VORN_BIND(registry, BuddyViewFrame_OnShow);
  VORN_BIND(registry, BuddyViewFrame_OnHide);
  VORN_BIND(registry, BuddyViewRotateLeftBtn_OnMouseDown);
  VORN_BIND(registry, BuddyViewRotateLeftBtn_OnMouseUp);
  VORN_BIND(registry, BuddyViewRotateRightBtn_OnMouseDown);
  VORN_BIND(registry, BuddyViewRotateRightBtn_OnMouseUp);
  VORN_BIND(registry, BuddyViewFrameClose_OnClick);
  VORN_BIND_NOTHING(registry, BuddyViewEnterBtn_OnClick);
  VORN_BIND_NOTHING(registry, BuddyWorldBtn_OnClick);
}

}  // namespace vorn::desktop
