// The grid space. Every change of a grid is announced by GE_BACKPACK_CHANGE.
#pragma once

#include <string>

#include "host/grids.h"

namespace vorn {

class IClientBackpack {
 public:
  virtual ~IClientBackpack() = default;

  // What a grid holds. A grid that doesn't exist is empty.
  virtual ItemId getGridItem(GridIndex grid) = 0;
  virtual int getGridNum(GridIndex grid) = 0;
  virtual std::string getGridItemName(GridIndex grid) = 0;
  virtual int getGridDuration(GridIndex grid) = 0;
  virtual int getGridMaxDuration(GridIndex grid) = 0;  // 0 when the item doesn't wear
  virtual int getGridEnchantNum(GridIndex grid) = 0;

  // Moving items.
  virtual void placeItem(GridIndex from, GridIndex to, int count) = 0;
  virtual void setCreateModeShortCut() = 0;

  // Recipes.
  virtual bool getGridEnough(GridIndex grid) = 0;  // false: the player lacks the materials
  virtual int getGridSortId(GridIndex grid) = 0;   // a listed product's recipe
  virtual void updateCraftContainer(int recipe, GridIndex base, bool enough) = 0;
};

inline IClientBackpack* ClientBackpack = nullptr;

}  // namespace vorn
