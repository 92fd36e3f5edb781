// The fixture of the tests that play in a fresh survival world.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/client_backpack.h"
#include "host/player_attrib.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "support/game_test.h"

namespace vorn {

class WorldTest : public GameTest {
 protected:
  using Block = std::pair<BlockId, int>;  // with its data

  WorldTest() { play("start world"); }

  static void hold(ItemId item, int count = 1) {
    ClientBackpack->replaceItem(SHORTCUT_START_INDEX, item, count, kFullDurability);
  }
  static Block blockAt(BlockPos cell) { return {CurWorld->getBlockID(cell), CurWorld->getBlockData(cell)}; }

  int owned(ItemId item) { return service<standin::GridSpace>().holdings()[item]; }
  standin::Actors& actors() { return service<standin::Actors>(); }

  // Leaves only the hand as it is.
  void fillBags() {
    const standin::Stack held = service<standin::GridSpace>().stack(SHORTCUT_START_INDEX);
    ClientBackpack->addItem(BLOCK_DIRT, 9999);
    service<standin::GridSpace>().set(SHORTCUT_START_INDEX, held);
  }

  // The result of a callback that must exist. The call log then holds only what it asked of the host.
  template <class Result = bool, class... Args>
  Result ask(std::string_view callback, const Args&... arguments) {
    machine().calls().clear();
    const std::optional<Value> result = registry().call(callback, arguments...);
    EXPECT_TRUE(result) << callback;
    if constexpr (!std::is_void_v<Result>) return result ? std::get<Result>(*result) : Result{};
  }
};

}  // namespace vorn
