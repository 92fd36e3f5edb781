// The grid space. Every change of a grid is announced by GE_BACKPACK_CHANGE.
#pragma once

#include <string>

#include "host/def_mgr.h"
#include "host/grids.h"

namespace vorn {

class Container;

inline constexpr int kFullDurability = -1;

class IClientBackpack {
 public:
  virtual ~IClientBackpack() = default;

  // What a grid holds. A grid that doesn't exist is empty.
  virtual ItemId getGridItem(GridIndex grid) = 0;
  virtual int getGridNum(GridIndex grid) = 0;
  virtual int getGridMaxStack(GridIndex grid) = 0;
  virtual std::string getGridItemName(GridIndex grid) = 0;
  virtual ToolKind getGridToolType(GridIndex grid) = 0;
  virtual int getGridDuration(GridIndex grid) = 0;
  virtual int getGridMaxDuration(GridIndex grid) = 0;  // 0 when the item doesn't wear
  virtual int getGridEnchantNum(GridIndex grid) = 0;
  virtual int getGridEnchantId(GridIndex grid, int index) = 0;  // from 0
  virtual int getGridUserdata(GridIndex grid) = 0;

  // Moving items.
  virtual bool canPutItem(GridIndex grid) = 0;
  virtual bool moveItem(GridIndex from, GridIndex to, int count) = 0;  // as many as fit; false: none
  virtual void placeItem(GridIndex from, GridIndex to, int count) = 0;
  virtual void shiftMoveItem(GridIndex from, GridIndex base) = 0;  // the stack, to wherever it fits there
  virtual void swapItem(GridIndex first, GridIndex second) = 0;

  // Making and destroying them.
  virtual int addItem(ItemId item, int count) = 0;  // into the bags; answers how many found room
  virtual void removeItem(GridIndex grid, int count) = 0;
  virtual void replaceItem(GridIndex grid, ItemId item, int count, int durability) = 0;
  virtual void clearPack() = 0;
  virtual void setCreateModeShortCut() = 0;

  // Containers.
  virtual int getGridCount(GridIndex base) = 0;            // 0 while nothing is attached there
  virtual void attachContainer(Container* container) = 0;  // GE_OPEN_CONTAINER
  virtual void detachContainer(Container* container) = 0;

  // Recipes. Product lists and previews only picture items, and are filled without any event.
  virtual bool getGridEnough(GridIndex grid) = 0;  // false: the player lacks the materials
  virtual int getGridSortId(GridIndex grid) = 0;   // a listed product's recipe
  virtual void updateProductContainer(GridIndex base) = 0;
  // Recipe 0 empties it. `enough` is the chosen product's enough flag, or 0 with none chosen. A screen that
  // empties the preview gives its own mark instead: -1 the crafting table, 1 the backpack's make page.
  virtual void updateCraftContainer(int recipe, GridIndex base, int enough) = 0;
};

inline IClientBackpack* ClientBackpack = nullptr;

}  // namespace vorn
