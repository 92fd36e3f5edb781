// Cells, faces, and the blocks and items that the host knows by name.
#pragma once

#include <compare>

#include "host/types.h"

namespace vorn {

using BlockId = int;  // also the id of the item that places the block

// Far beyond any world, cells wrap around at the ends of int's range.
constexpr int WrappingSum(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

// A cell of the world; y grows upward.
struct BlockPos {
  int x = 0, y = 0, z = 0;

  friend auto operator<=>(const BlockPos&, const BlockPos&) = default;
  friend constexpr BlockPos operator+(BlockPos a, BlockPos b) {
    return {WrappingSum(a.x, b.x), WrappingSum(a.y, b.y), WrappingSum(a.z, b.z)};
  }
};

// A point in world units, in which actors are placed.
struct WorldPos {
  int x = 0, y = 0, z = 0;

  friend bool operator==(const WorldPos&, const WorldPos&) = default;
};

inline constexpr int BLOCK_SIZE = 100;  // world units along a block's edge

// A face of a block, or a facing. The codes are also stored as block data.
enum Direction : int { DIR_NEG_X, DIR_POS_X, DIR_NEG_Z, DIR_POS_Z, DIR_NEG_Y, DIR_POS_Y };

// Any code that is no face counts as the top one.
constexpr BlockPos NeighborBlock(BlockPos cell, Direction dir) {
  switch (dir) {
    case DIR_NEG_X:
      return cell + BlockPos{.x = -1};
    case DIR_POS_X:
      return cell + BlockPos{.x = 1};
    case DIR_NEG_Z:
      return cell + BlockPos{.z = -1};
    case DIR_POS_Z:
      return cell + BlockPos{.z = 1};
    case DIR_NEG_Y:
      return cell + BlockPos{.y = -1};
    default:
      return cell + BlockPos{.y = 1};
  }
}

constexpr BlockPos Above(BlockPos cell) { return NeighborBlock(cell, DIR_POS_Y); }
constexpr BlockPos Below(BlockPos cell) { return NeighborBlock(cell, DIR_NEG_Y); }

inline constexpr BlockId BLOCK_AIR = 0;
inline constexpr BlockId BLOCK_STILL_WATER = 3;
inline constexpr BlockId BLOCK_FLOW_WATER = 4;
inline constexpr BlockId BLOCK_STILL_LAVA = 5;
inline constexpr BlockId BLOCK_FLOW_LAVA = 6;
inline constexpr BlockId BLOCK_PORTAL_FRAME = 8;
inline constexpr BlockId BLOCK_PORTAL = 9;
inline constexpr BlockId BLOCK_GRASS = 100;
inline constexpr BlockId BLOCK_DIRT = 101;
inline constexpr BlockId BLOCK_FARMLAND = 102;
inline constexpr BlockId BLOCK_WOOD_JUNGLE = 203;
inline constexpr BlockId BLOCK_RAIL = 725;
inline constexpr BlockId BLOCK_RAIL_ACTIVATOR = 728;
inline constexpr BlockId BLOCK_RAIL_POWERED = 729;
inline constexpr BlockId BLOCK_SIGNS_STAND = 815;
inline constexpr BlockId BLOCK_SIGNS_HANG = 816;

inline constexpr ItemId ITEM_BUCKET = 11050;
inline constexpr ItemId ITEM_BUCKET_WATER = 11051;
inline constexpr ItemId ITEM_BUCKET_LAVA = 11052;
inline constexpr ItemId ITEM_BONE_POWDER = 11500;
inline constexpr ItemId ITEM_BUCKET_MILK = 12509;
inline constexpr ItemId ITEM_MINECART = 13800;
inline constexpr ItemId ITEM_BOAT = 13807;

}  // namespace vorn
