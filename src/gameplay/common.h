// Geometry and chance, as the callbacks and the world share them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/blocks.h"
#include "host/platform.h"

namespace vorn::gameplay {

// Any code that is no face counts as the top one.
constexpr Direction ReverseDirection(Direction dir) {
  switch (dir) {
    case DIR_NEG_X:
      return DIR_POS_X;
    case DIR_POS_X:
      return DIR_NEG_X;
    case DIR_NEG_Z:
      return DIR_POS_Z;
    case DIR_POS_Z:
      return DIR_NEG_Z;
    case DIR_NEG_Y:
      return DIR_POS_Y;
    default:
      return DIR_NEG_Y;
  }
}

// Any code that is no horizontal facing counts as `DIR_POS_Z`.
constexpr Direction LeftOf(Direction facing) {
  switch (facing) {
    case DIR_NEG_X:
      return DIR_POS_Z;
    case DIR_POS_X:
      return DIR_NEG_Z;
    case DIR_NEG_Z:
      return DIR_NEG_X;
    default:
      return DIR_POS_X;
  }
}

constexpr BlockPos LeftOnPlaceDir(BlockPos cell, Direction facing) {
  return NeighborBlock(cell, LeftOf(facing));
}

constexpr BlockPos RightOnPlaceDir(BlockPos cell, Direction facing) {
  return NeighborBlock(cell, ReverseDirection(LeftOf(facing)));
}

// World units along one axis. A cell too far out for them gets the nearest that there is.
constexpr int ToWorldUnits(int cell, int within) {
  const std::int64_t units = std::int64_t{cell} * BLOCK_SIZE + within;
  return static_cast<int>(
      std::clamp<std::int64_t>(units, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr WorldPos BlockBottomCoord(BlockPos cell) {
  return {ToWorldUnits(cell.x, BLOCK_SIZE / 2), ToWorldUnits(cell.y, 0),
          ToWorldUnits(cell.z, BLOCK_SIZE / 2)};
}

constexpr WorldPos BlockCenterCoord(BlockPos cell) {
  return {ToWorldUnits(cell.x, BLOCK_SIZE / 2), ToWorldUnits(cell.y, BLOCK_SIZE / 2),
          ToWorldUnits(cell.z, BLOCK_SIZE / 2)};
}

inline double GenRandomFloat() { return Platform->randomReal(); }
inline bool RollPoint(double percent) { return GenRandomFloat() <= percent / 100; }

}  // namespace vorn::gameplay
