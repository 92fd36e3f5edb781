// Giant mushrooms: one with a dome for a cap, and one with a flat cap.
#include "host/registry.h"
#include "host/world.h"

namespace vorn::gameplay {
namespace {

// A cap block's data picks the pattern on its faces. These two stand for no pattern.
constexpr int kInner = -1;
constexpr int kEmpty = -2;

constexpr int kTallestMushroom = 256;  // cells, as tall as the tallest world

// clang-format off
// Seen from above: a row for each z, from the smallest.
constexpr int BigMushroom_Data_Top[3][3] = {
    {4, 2,      7},
    {0, kInner, 1},
    {5, 3,      6},
};
constexpr int BigMushroomBrown_Top[7][7] = {
    {kEmpty, 4,      2,      2,      2,      7,      kEmpty},
    {0,      kInner, kInner, kInner, kInner, kInner, 1},
    {0,      kInner, kInner, kInner, kInner, kInner, 1},
    {0,      kInner, kInner, kInner, kInner, kInner, 1},
    {0,      kInner, kInner, kInner, kInner, kInner, 1},
    {0,      kInner, kInner, kInner, kInner, kInner, 1},
    {kEmpty, 5,      3,      3,      3,      6,      kEmpty},
};

// The dome's sides: a row for each layer, from the lowest.
constexpr int BigMushroom_Data_Negx[3][3] = {{8,  kInner, 9},  {8,  kInner, 9},  {4, 0, 5}};
constexpr int BigMushroom_Data_Posx[3][3] = {{11, kInner, 10}, {11, kInner, 10}, {7, 1, 6}};
constexpr int BigMushroom_Data_Negz[3][3] = {{8,  kInner, 11}, {8,  kInner, 11}, {4, 2, 7}};
constexpr int BigMushroom_Data_Posz[3][3] = {{9,  kInner, 10}, {9,  kInner, 10}, {5, 3, 6}};
// clang-format on

struct Cap {
  BlockId leaf, leafCenter;
};

// A square of cap blocks: which way it faces, and the steps from one row and one column to the next.
struct Plane {
  Direction outward;
  BlockPos rowStep, columnStep;
};

constexpr Plane kRoof{DIR_POS_Y, {.z = 1}, {.x = 1}};

constexpr BlockPos operator*(BlockPos step, int times) {
  return {step.x * times, step.y * times, step.z * times};
}

bool CheckBigMushroomSpace(BlockPos origin, int height) {
  for (int y = 1; y <= height; ++y) {
    if (CurWorld->getBlockID(origin + BlockPos{.y = y}) != BLOCK_AIR) return false;
  }
  return true;
}

void PlaceBigMushroomBlock(BlockPos cell, BlockId block, int data) {
  if (CurWorld->getBlockID(cell) == BLOCK_AIR) CurWorld->setBlockAll(cell, block, data);
}

// A square of cap blocks to place, with the face patterns of its cells.
template <int kSize>
struct Square {
  const int (&patterns)[kSize][kSize];
  Plane plane;
  BlockPos centre;
};

// Squares placed together are filled cell by cell, each square in turn, so that opposite sides grow alike.
template <int kSize, class... More>
void PlaceSquares(Cap cap, const Square<kSize>& first, const More&... more) {
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const auto place = [&](const Square<kSize>& square) {
        const BlockPos cell = square.centre + square.plane.rowStep * (row - kSize / 2) +
                              square.plane.columnStep * (column - kSize / 2);
        const int pattern = square.patterns[row][column];
        if (pattern == kInner) {
          PlaceBigMushroomBlock(cell, cap.leafCenter, square.plane.outward);
        } else if (pattern != kEmpty) {
          PlaceBigMushroomBlock(cell, cap.leaf, pattern);
        }
      };
      place(first);
      (place(more), ...);
    }
  }
}

// Answers the cell above the stem, where the cap's middle goes, or nothing when there is no room. No world
// has room for a mushroom without height, or for one taller than the tallest world.
std::optional<BlockPos> GrowStem(BlockPos origin, int height, BlockId stem) {
  if (height < 1 || height > kTallestMushroom) return std::nullopt;
  if (!CurWorld || !CheckBigMushroomSpace(origin, height)) return std::nullopt;
  for (int y = 0; y < height - 1; ++y) CurWorld->setBlockAll(origin + BlockPos{.y = y}, stem, 0);
  return origin + BlockPos{.y = height - 1};
}

void PlaceBigMushroom(int x, int y, int z, int height, BlockId leaf, BlockId leafCenter, BlockId stem) {
  const std::optional<BlockPos> top = GrowStem({x, y, z}, height, stem);
  if (!top) return;
  const Cap cap{leaf, leafCenter};
  PlaceSquares(cap, Square<3>{BigMushroom_Data_Top, kRoof, *top});

  // The sides hang just below the roof, one cell out from it, and grow in pairs facing each other.
  const auto side = [&](const int(&patterns)[3][3], Direction outward, BlockPos along) {
    const BlockPos centre = *top + BlockPos{.y = -2} + NeighborBlock({}, outward) * 2;
    return Square<3>{patterns, {outward, {.y = 1}, along}, centre};
  };
  PlaceSquares(cap, side(BigMushroom_Data_Negx, DIR_NEG_X, {.z = 1}),
               side(BigMushroom_Data_Posx, DIR_POS_X, {.z = 1}));
  PlaceSquares(cap, side(BigMushroom_Data_Negz, DIR_NEG_Z, {.x = 1}),
               side(BigMushroom_Data_Posz, DIR_POS_Z, {.x = 1}));
}

void PlaceBigMushroomBrown(int x, int y, int z, int height, BlockId leaf, BlockId leafCenter, BlockId stem) {
  if (const std::optional<BlockPos> top = GrowStem({x, y, z}, height, stem)) {
    PlaceSquares({leaf, leafCenter}, Square<7>{BigMushroomBrown_Top, kRoof, *top});
  }
}

}  // namespace

void RegisterMushrooms(Registry& registry) {
  VORN_EXPOSE(registry, PlaceBigMushroom);
  VORN_EXPOSE(registry, PlaceBigMushroomBrown);
}

}  // namespace vorn::gameplay
