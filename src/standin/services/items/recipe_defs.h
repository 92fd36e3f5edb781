// The crafting recipes.
#pragma once

#include <vector>

#include "host/def_mgr.h"
#include "standin/service.h"

namespace vorn::standin {

struct Recipe : CraftingDef {
  GridIndex list = 0;  // the base of the crafting table's product list that offers it
};

class RecipeDefs : public virtual IDefMgr, public Service {
 public:
  explicit RecipeDefs(Machine& machine);

  const CraftingDef* findCrafting(ItemId product) override;

  // A recipe's id is its position in the file, from 1.
  const std::vector<Recipe>& recipes() const { return recipes_; }
  const Recipe* recipe(int id) const;

 private:
  std::vector<Recipe> recipes_;
};

}  // namespace vorn::standin
