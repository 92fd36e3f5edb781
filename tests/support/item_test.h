// The fixture of the tests that move items: a survival world with an empty pack.
#pragma once

#include "standin/services/items/grid_space.h"
#include "support/game_test.h"

namespace vorn {

inline constexpr ItemId kPlanks = 206, kStone = 104, kStick = 11323, kPickaxe = 11013, kHelmet = 12201;

class ItemTest : public GameTest {
 protected:
  explicit ItemTest(standin::MachineOptions options = {}) : GameTest(std::move(options)) {
    play("start world");
  }

  standin::GridSpace& grids() { return service<standin::GridSpace>(); }

  void put(GridIndex grid, ItemId item, int count) {
    grids().set(grid, standin::Stack::Of(item, count));
    machine().settle();
  }

  void fillWithStone(GridIndex base) {
    for (int slot = 0; slot < grids().getGridCount(base); ++slot) put(base + slot, kStone, 64);
  }

  // Everything that lies in the ranges that begin at these bases.
  standin::ItemCounts totals(std::initializer_list<GridIndex> bases) {
    standin::ItemCounts counts;
    for (const GridIndex base : bases) {
      for (GridIndex grid = base; grid < base + grids().getGridCount(base); ++grid) {
        if (grids().getGridItem(grid) != 0) counts[grids().getGridItem(grid)] += grids().getGridNum(grid);
      }
    }
    return counts;
  }
};

}  // namespace vorn
