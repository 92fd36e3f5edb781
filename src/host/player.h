// The local player's commands.
#pragma once

#include "host/types.h"

namespace vorn {

class Player {
 public:
  virtual ~Player() = default;

  // Items. Each changed grid is announced by GE_BACKPACK_CHANGE.
  virtual void swapItem(GridIndex first, GridIndex second) = 0;
  virtual void lootItem(GridIndex from, int count) = 0;  // into the bags
  virtual void useSpecialItem(GridIndex grid, ItemId grant, int count) = 0;
  virtual int getCurShortcut() = 0;
  virtual void setCurShortcut(int slot) = 0;  // from 0; GE_SHORTCUT_SELECTED

  // Stars.
  virtual void starConvert(int stars) = 0;

  // Moving, and the view.
  virtual void setUIHide(bool hidden, bool forMap = false) = 0;
};

// Null outside a world.
inline Player* CurMainPlayer = nullptr;

}  // namespace vorn
