/*
 * Turns a role model and a skin into a head icon or an actor. A skin above 0 takes precedence over
 * the model, and 0 means that none is worn. The functions for the player's own looks and for
 * others fetch the two numbers and hand them to `SetHeadIcon` or `RoleActor`.
 */
#include "ui/mobile/common/roles.h"

#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "host/def_mgr.h"

namespace vorn::mobile {

void AddRoleBackdrop(Frame* view) { view->addBackgroundEffect("particles/1101.ent", {0, 0, 0}); }

void AimRoleCamera(Frame* view) {
  constexpr double kFieldOfView = 30;  // degrees across; the places are in the model view's units
  constexpr Vec3 kEye{0, 220, -1200}, kTarget{0, 128, 0}, kActorAt{-220, 0, -320};
  view->setCameraWidthFov(kFieldOfView);
  view->setCameraLookAt(kEye, kTarget);
  view->setActorPosition(kActorAt);
}

void SetHeadIcon(Frame* icon, int model, int skin) {
  const RoleSkinDef* worn = skin > 0 ? DefMgr->getRoleSkinDef(skin) : nullptr;
  icon->SetTexture(fmt::format("ui/roleicons/{}.png", worn ? worn->Head : model));
}

void SetMyHeadIcon(Frame* icon) {
  SetHeadIcon(icon, AccountManager->getRoleModel(), AccountManager->getRoleSkinModel());
}

void SetRoomHeadIcon(Frame* icon, int model, int skin) {
  constexpr int kLastSkinWithHead = 10;
  // Skin 10 keeps its own head, while skin 11 is passed on as 0 and shows the model's.
  SetHeadIcon(icon, model, skin <= kLastSkinWithHead ? skin : 0);
}

void ReplaceActor(Frame* view, ModelActor*& standing, ModelActor* actor) {
  // Detaching comes first, so passing the actor that already stands there attaches it afresh.
  if (standing) standing->detachUIModelView(view);
  standing = actor;
  if (actor) actor->attachUIModelView(view);
}

ModelActor* RoleActor(int model, int skin) {
  // Models count from 1 and the host's roles from 0, so model 1 asks for role 0.
  return skin > 0 ? BuddyManager->getSelectRoleSkin(skin) : BuddyManager->getSelectRole(model - 1);
}

ModelActor* GetPlayer2Model() {
  return RoleActor(AccountManager->getRoleModel(), AccountManager->getRoleSkinModel());
}

ModelActor* GetOtherPlayer2Uin(Uin player, OtherPlayer kind) {
  // With watch data at hand `player` is not used; without it, a watched player is looked up by
  // `player` like a followed one.
  BuddyInfo* watched = kind == OtherPlayer::Watched ? BuddyManager->getWatchBuddyInfo() : nullptr;
  if (watched) return RoleActor(watched->getModel(), watched->getSkinMode());
  return RoleActor(AccountManager->getBuddyModel(player), AccountManager->getBuddySkinModel(player));
}

}  // namespace vorn::mobile
