// The player's grids, and whatever is attached to them. Every move of an item goes through here, and none
// makes or loses one: what doesn't fit stays where it was.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "host/client_backpack.h"
#include "standin/service.h"
#include "standin/services/items/slots.h"

namespace vorn::standin {

using ItemCounts = std::map<ItemId, int>;

class GridSpace final : public IClientBackpack, public Service {
 public:
  explicit GridSpace(Machine& machine);

  void start() override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  ItemId getGridItem(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).item;
  }
  int getGridNum(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).count;
  }
  int getGridMaxStack(GridIndex grid) override;
  std::string getGridItemName(GridIndex grid) override;
  ToolKind getGridToolType(GridIndex grid) override;
  int getGridDuration(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).durability;
  }
  int getGridMaxDuration(GridIndex grid) override;
  int getGridEnchantNum(GridIndex grid) override;
  int getGridEnchantId(GridIndex grid, int index) override;
  int getGridUserdata(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).userdata;
  }
  bool canPutItem(GridIndex grid) override {
    VORN_CALL(grid);
    return access(grid) == Access::Free;
  }
  bool moveItem(GridIndex from, GridIndex to, int count) override;
  void placeItem(GridIndex from, GridIndex to, int count) override;
  void shiftMoveItem(GridIndex from, GridIndex base) override;
  void swapItem(GridIndex first, GridIndex second) override;
  int addItem(ItemId item, int count) override;
  void removeItem(GridIndex grid, int count) override;
  void replaceItem(GridIndex grid, ItemId item, int count, int durability) override;
  void clearPack() override;
  void setCreateModeShortCut() override;
  int getGridCount(GridIndex base) override;
  void attachContainer(Container* container) override;
  void detachContainer(Container* container) override;
  bool getGridEnough(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).enough;
  }
  int getGridSortId(GridIndex grid) override {
    VORN_CALL(grid);
    return stack(grid).userdata;
  }
  void updateProductContainer(GridIndex base) override;
  void updateCraftContainer(int recipe, GridIndex base, int enough) override;

  // One grid.
  const Stack& stack(GridIndex grid) const;
  void set(GridIndex grid, Stack stack);  // whatever its access; announces the change
  void announce(GridIndex grid);          // for a container that changed one of its stacks itself

  // Moves, as far as the slots allow them. Each count that is answered is of the items that went.
  using Bases = std::initializer_list<GridIndex>;
  static constexpr Bases kBags{SHORTCUT_START_INDEX, BACKPACK_START_INDEX};
  int move(GridIndex from, GridIndex to, int count);
  int moveInto(GridIndex from, Bases bases, int count);
  int add(const Stack& stack, Bases bases = kBags);
  void take(GridIndex grid, int count);
  void swap(GridIndex first, GridIndex second);
  void sort(GridIndex base);

  // The bags as a whole.
  ItemCounts holdings() const;
  bool exchange(const ItemCounts& price, const Stack& goods);  // all of it, or nothing
  double armorPoints() const;                                  // of what is worn, lessened by its wear

  // Makes a row one of the player's own for good. Unless it is a picture, it is saved with the world.
  Slots& own(std::unique_ptr<Slots> slots);

  // One container is open at a time. Its owner keeps it alive until it is closed.
  Slots* opened() const { return opened_; }
  void open(Slots& container);  // GE_OPEN_CONTAINER
  void close();                 // by the player, whose window is closing already
  void closeByForce();          // GE_CLOSE_CONTAINER
  // Told whenever `opened` has changed.
  void observeContainer(std::function<void()> observer) { containerObserver_ = std::move(observer); }

 private:
  static constexpr int kRangeCount = HORSE_EQUIP_INDEX / kGridRangeSize + 1;

  Slots* slotsOf(GridIndex grid) const;
  Access access(GridIndex grid) const;
  int roomFor(const Stack& stack, GridIndex grid) const;
  int roomFor(const Stack& stack, const std::vector<GridIndex>& grids) const;
  int takeable(GridIndex grid, int count) const;
  int fill(const Stack& stack, const std::vector<GridIndex>& grids);
  int moveAmong(GridIndex from, std::vector<GridIndex> grids, int count);
  std::vector<GridIndex> gridsOf(Bases bases) const;

  std::vector<std::unique_ptr<Slots>> own_;
  std::array<Slots*, kRangeCount> ranges_{};
  Slots* opened_ = nullptr;
  std::function<void()> containerObserver_ = [] {};
};

}  // namespace vorn::standin
