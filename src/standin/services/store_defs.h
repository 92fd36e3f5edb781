// What the store sells.
#pragma once

#include <map>

#include "host/def_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

// Keeps the definitions of skins and coin packs by value in two maps keyed by number, behind the
// host's lookups, which hand out const pointers.
class StoreDefs : public virtual IDefMgr, public Service {
 public:
  explicit StoreDefs(Machine& machine);

  const RoleSkinDef* getRoleSkinDef(int skin) override;
  const VornCoinDef* getVornCoinDef(int pack) override;

 private:
  std::map<int, RoleSkinDef> skins_;
  std::map<int, VornCoinDef> coinPacks_;
};

}  // namespace vorn::standin
