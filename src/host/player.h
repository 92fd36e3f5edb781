// The local player's commands.
#pragma once

#include "host/types.h"

namespace vorn {

class IClientBackpack;

class Player {
 public:
  virtual ~Player() = default;

  // Items. Each changed grid is announced by GE_BACKPACK_CHANGE.
  virtual void swapItem(GridIndex first, GridIndex second) = 0;
  virtual void mergeItem(GridIndex from, GridIndex to) = 0;  // as many as fit
  virtual void lootItem(GridIndex from, int count) = 0;      // into the bags
  virtual void storeItem(GridIndex from, int count) = 0;     // into the open container
  virtual void discardItem(GridIndex grid, int count) = 0;
  virtual void setItem(ItemId item, GridIndex grid) = 0;  // out of nothing, in creative mode
  virtual bool craftItem(int recipe) = 0;  // false: a material, or room for the product, is lacking
  virtual void sortPack(GridIndex base) = 0;
  virtual void sortStorageBox() = 0;
  virtual void closeContainer() = 0;
  virtual void useSpecialItem(GridIndex grid, ItemId grant, int count) = 0;
  virtual int getCurShortcut() = 0;
  virtual void setCurShortcut(int slot) = 0;   // from 0; GE_SHORTCUT_SELECTED
  virtual IClientBackpack* getBackPack() = 0;  // never null

  // The item in hand, which creative mode neither uses up nor wears.
  virtual ItemId getCurToolID() = 0;
  virtual void shortcutItemUsed() = 0;  // uses up one
  virtual void addCurToolDuration(int change) = 0;

  // Stars.
  virtual void starConvert(int stars) = 0;

  // Moving, and the view.
  virtual void setUIHide(bool hidden, bool forMap = false) = 0;
};

// Null outside a world.
inline Player* CurMainPlayer = nullptr;

}  // namespace vorn
