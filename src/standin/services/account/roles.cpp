/*
 * Gives roles, skins and mounts a body in the form of a portrait, which shows an icon in a slot of
 * a view. start() makes the portraits of the heads, and the select methods look them up; a mount's
 * portrait is made when it is first asked for. The portraits share standing_, which notes the one
 * that holds each slot.
 */
#include "standin/services/account/roles.h"

#include <nlohmann/json.hpp>

#include "host/def_mgr.h"
#include "standin/machine.h"
#include "standin/services/world/world_defs.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr std::string_view kHeadFolder = "ui/roleicons/";

}  // namespace

void RoleService::start() {
  ForEachEntry(machine().dataPath("skin/heads.json"), [this](const std::string& path, const Json& style) {
    if (!path.starts_with(kHeadFolder)) return;
    // The number follows the folder, so "ui/roleicons/12" is head 12. std::stoi throws if no
    // digits come there.
    const int number = std::stoi(path.substr(kHeadFolder.size()));
    portraits_.try_emplace(number, *this, machine().toolkit().putIcon(path, {.glyph = style.at("glyph")}));
  });
}

ModelActor* RoleService::getSelectRole(int roleIndex) {
  VORN_CALL(roleIndex);
  // Indexes start at 0 and heads at 1: index 9 is head 10, the last role, and index 10 gives null
  // even if there is a head 11.
  const int model = roleIndex + 1;
  return IsRoleModel(model) ? FindIn(portraits_, model) : nullptr;
}

ModelActor* RoleService::getSelectRoleSkin(int skin) {
  VORN_CALL(skin);
  const RoleSkinDef* def = DefMgr->getRoleSkinDef(skin);
  return def ? FindIn(portraits_, def->Head) : nullptr;
}

ModelActor* RoleService::getAccountHorse(int mount, int level) {
  VORN_CALL(mount, level);
  const MobTraits* mob = machine().get<WorldDefs>().mob(mount);
  if (!mob || !DefMgr->getStoreHorseByIDLevel(mount, level)) return nullptr;
  const IconHandle icon = machine().toolkit().putIcon("mount " + std::to_string(mount), mob->look);
  // Kept by mount alone, so all levels share one portrait; the level only decides whether there is
  // one to give.
  return &mounts_.try_emplace(mount, *this, icon).first->second;
}

IconHandle RoleService::head(int number) const {
  const Portrait* portrait = FindIn(portraits_, number);
  return portrait ? portrait->icon() : IconHandle::None;
}

void RoleService::Portrait::attachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL(view, slot);
  roles_.standing_[{view, slot}] = this;
  roles_.machine().toolkit().setPortrait(view, slot, icon_);
}

// Another actor that has taken the slot meanwhile stays.
void RoleService::Portrait::detachUIModelView(Frame* view, int slot) {
  VORN_VOID_CALL(view, slot);
  const Portrait*& standing = roles_.standing_[{view, slot}];
  if (standing != this) return;
  standing = nullptr;
  roles_.machine().toolkit().setPortrait(view, slot, IconHandle::None);
}

}  // namespace vorn::standin
