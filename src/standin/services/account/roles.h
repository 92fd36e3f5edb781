// The actors of the roles, skins and mounts. Each is a portrait: the glyph of its head in
// data/skin/heads.json, or the mob's own.
#pragma once

#include <map>
#include <utility>

#include "host/buddy_manager.h"
#include "standin/service.h"

namespace vorn::standin {

// The heads up to this number are those of the roles; the others belong to skins and traders.
inline constexpr int kRoleCount = 10;

inline constexpr Range kRoleModels{1, kRoleCount};

constexpr bool IsRoleModel(int model) { return model >= kRoleModels.least && model <= kRoleModels.most; }

class RoleService : public virtual IBuddyManager, public Service {
 public:
  using Service::Service;

  void start() override;

  ModelActor* getSelectRole(int roleIndex) override;
  ModelActor* getSelectRoleSkin(int skin) override;
  ModelActor* getAccountHorse(int mount, int level) override;

  IconHandle head(int number) const;  // none for an unknown one

 private:
  class Portrait final : public ModelActor {
   public:
    Portrait(RoleService& roles, IconHandle icon) : roles_(roles), icon_(icon) {}

    void attachUIModelView(Frame* view, int slot) override;
    void detachUIModelView(Frame* view, int slot) override;
    IconHandle icon() const { return icon_; }

   private:
    CallLog& calls() const { return roles_.calls(); }

    RoleService& roles_;
    IconHandle icon_;
  };

  std::map<int, Portrait> portraits_;                           // by head number
  std::map<int, Portrait> mounts_;                              // by kind of mob
  std::map<std::pair<Frame*, int>, const Portrait*> standing_;  // by view and slot
};

}  // namespace vorn::standin
