// A stack of items, and a row of slots that hold stacks.
#pragma once

#include <limits>
#include <vector>

#include "host/types.h"
#include "standin/data_files.h"

namespace vorn::standin {

// The item ids that a saved stack may hold: an item, not the nothing of an empty slot.
inline constexpr Range kItemIds{1, std::numeric_limits<ItemId>::max()};

// The item that a saved stack, prop or piece of gear holds, which the definitions must know.
ItemId SavedItem(const Json& saved);
// The member "enchants" of a saved stack or prop, each of which the definitions must know.
std::vector<int> SavedEnchantments(const Json& saved);

struct Stack {
  ItemId item = 0;
  int count = 0;
  int durability = 0;
  std::vector<int> enchants;
  int userdata = 0;    // a listed product's recipe, or a trader's terms
  bool enough = true;  // false in a picture of something that the player can't have yet

  // New items. One without a definition neither wears nor stacks.
  static Stack Of(ItemId item, int count);

  bool empty() const { return item == 0; }
  int limit() const;
  bool joins(const Stack& other) const;  // the two can share a slot
  Stack counted(int newCount) const;     // empty below 1

  friend bool operator==(const Stack&, const Stack&) = default;
};

// What the player's moves may do to a slot.
enum class Access { Free, TakeOnly, TakeWhole, Picture };

// The player's own grids and every container are such rows. A kind of container overrides what is special
// about it; `GridSpace` does all the moving.
class Slots {
 public:
  Slots(GridIndex base, int count, Access access = Access::Free);
  virtual ~Slots() = default;

  GridIndex base() const { return base_; }
  virtual int size() const { return static_cast<int>(stacks_.size()); }
  virtual Stack& at(int slot) { return stacks_[slot]; }

  virtual Access access(int /*slot*/) const { return access_; }
  virtual bool fits(int /*slot*/, ItemId /*item*/) const { return true; }

  virtual void onChanged(int /*slot*/) {}  // through the grid space
  virtual void onOpened() {}
  virtual void onClosed() {}
  virtual void tick(double /*seconds*/) {}  // a block's container, open or not

  // Both take an object, to which a subclass adds keys of its own.
  virtual void load(const Json& saved);
  virtual void save(Json& saved) const;

 private:
  GridIndex base_;
  Access access_;
  std::vector<Stack> stacks_;
};

}  // namespace vorn::standin
