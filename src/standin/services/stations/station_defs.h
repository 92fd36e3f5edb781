// The prices of enchanting and the traders' goods. docs/items.md describes the files.
#pragma once

#include <map>
#include <vector>

#include "host/def_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

struct Goods {
  struct Side {
    ItemId item = 0;
    int count = 0;
  };
  Side pay, get;
  int stock = 0;  // trades until it is sold out
};

class StationDefs : public virtual IDefMgr, public Service {
 public:
  explicit StationDefs(Machine& machine);

  const EnchantMentDef* getEnchantMentDef(int stuffType) override;
  void setCurAccordEnchants(ToolKind offered) override;

  const std::map<MobId, std::vector<Goods>>& traders() const { return traders_; }

 private:
  std::map<int, EnchantMentDef> enchantPrices_;
  std::map<MobId, std::vector<Goods>> traders_;
};

}  // namespace vorn::standin
