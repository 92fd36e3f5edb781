// What the item callbacks are given, and the steps that many of them share.
#pragma once

#include "host/grids.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/world.h"

namespace vorn::gameplay {

// The player uses the held item on one face of a block.
struct ItemUse {
  Player& player;
  World& world;
  BlockPos cell;
  Direction face;

  BlockId touchedBlock() const { return world.getBlockID(cell); }
  BlockPos across() const { return NeighborBlock(cell, face); }
  GridIndex heldGrid() const { return SHORTCUT_START_INDEX + player.getCurShortcut(); }
  bool onInstanceMap() const { return world.getCurMapID() > 0; }
};

// A dispenser releases an item into the cell in front of it.
struct Dispensing {
  World& world;
  BlockPos cell;
  ItemId item;
};

// How a placing ends: the block's sound, and one of the held item used up.
inline void FinishPlacing(const ItemUse& use, BlockId block, BlockPos cell) {
  use.player.playBlockPlaceSound(block, cell);
  use.player.shortcutItemUsed();
}

inline bool PlaceIfFree(const ItemUse& use, BlockPos cell, BlockId block, int data) {
  if (!use.world.canPlaceBlockAt(cell, block)) return false;
  use.world.setBlockAll(cell, block, data);
  FinishPlacing(use, block, cell);
  return true;
}

template <class... Extra>
void ExposeItem(Registry& registry, std::string_view name, bool (*callback)(const ItemUse&, Extra...)) {
  registry.expose(
      name, [callback](Player& player, World& world, int x, int y, int z, Direction face, Extra... extra) {
        return callback({player, world, {x, y, z}, face}, extra...);
      });
}

template <class Result>
void ExposeItem(Registry& registry, std::string_view name, Result (*callback)(const Dispensing&)) {
  registry.expose(name, [callback](World& world, int x, int y, int z, Direction /*facing*/, ItemId item) {
    return callback({world, {x, y, z}, item});
  });
}

// Registers an `_OnUse` or `_AutoUse` under its own name, with the arguments that the world passes.
#define EXPOSE_ITEM(registry, function) ExposeItem(registry, #function, function)

}  // namespace vorn::gameplay
