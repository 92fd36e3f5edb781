// The world seen from above, with the player in the middle of the screen.
#pragma once

#include "host/blocks.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

class BlockWorld;
class Machine;
class WorldMob;

class WorldPainter {
 public:
  explicit WorldPainter(Machine& machine);

  Rect rectOf(BlockPos cell) const;
  BlockPos topCellAt(Point point) const;

  void paint(Canvas& canvas) const;
  Icon thumbnail() const;

 private:
  // The top left and bottom right columns in sight, over the toolkit's whole window, bars and all.
  std::pair<BlockPos, BlockPos> visibleCorners() const;
  template <class Visit>
  void forEachVisibleColumn(Visit visit) const;

  Icon itemLook(ItemId item) const;
  Icon blockLook(BlockPos cell) const;
  BlockPos groundUnder(BlockPos top) const;
  Color groundColor(BlockPos ground) const;
  Color lightOn(BlockPos cell) const;

  void paintGround(Canvas& canvas, BlockPos top) const;
  void paintBlock(Canvas& canvas, BlockPos top) const;
  void paintMob(Canvas& canvas, const WorldMob& mob) const;
  void paintPlayer(Canvas& canvas) const;
  void paintCaption(Canvas& canvas, const Rect& cell, std::string_view text) const;

  Machine& machine_;
  BlockWorld& world_;
  Size screen_;
  BlockPos centre_;
  double cellSize_;
  int skyLight_;
};

// A small bar across the top of a cell.
void PaintCellBar(Canvas& canvas, const Rect& cell, std::string_view style, double filled);

}  // namespace vorn::standin
