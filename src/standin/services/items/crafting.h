// Crafting. The phone picks a recipe from a list and sees a picture of it; the desktop lays real materials
// out on the same grids and takes the result.
#pragma once

#include <map>

#include "standin/service.h"
#include "standin/services/items/slots.h"

namespace vorn::standin {

class Crafting final : public Service {
 public:
  explicit Crafting(Machine& machine);

  void listProducts(GridIndex base);  // what can be made now comes first
  void preview(int recipe, GridIndex base, bool enough);
  bool craft(int recipe);

 private:
  std::map<GridIndex, Slots*> lists_, previews_;
};

}  // namespace vorn::standin
