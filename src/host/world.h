// The world being played.
#pragma once

#include "host/actor.h"
#include "host/blocks.h"

namespace vorn {

class ContainerMgr;

class ActorMgr {
 public:
  virtual ~ActorMgr() = default;

  virtual void spawnMonster(WorldPos at, MobId mob) = 0;
};

class World {
 public:
  virtual ~World() = default;

  // Which world it is, and by which rules it is played.
  virtual WorldId getOWID() = 0;
  virtual bool isCreativeMode() = 0;
  virtual bool isExtremityMode() = 0;
  virtual bool isCreateRunMode() = 0;
  virtual bool isCustomGame() = 0;
  virtual int getCustonGameTime() = 0;  // the length of its match, in seconds
  virtual int getCurMapID() = 0;        // 0 the main map, above 0 an instance map

  // Blocks. A cell above or below the world is air, and is never written.
  virtual BlockId getBlockID(BlockPos cell) = 0;
  virtual int getBlockData(BlockPos cell) = 0;
  virtual bool isBlockSolid(BlockPos cell) = 0;
  virtual bool isBlockLiquid(BlockPos cell) = 0;
  virtual bool isBlockNormalCube(BlockPos cell) = 0;
  virtual bool canPlaceBlockAt(BlockPos cell, BlockId block) = 0;  // for a door, tests the upper cell too
  virtual void setBlockAll(BlockPos cell, BlockId block, int data) = 0;
  virtual void setBlockData(BlockPos cell, int data) = 0;
  virtual void destroyBlock(BlockPos cell, bool drops) = 0;
  virtual bool tryCreatePortal(BlockPos cell, BlockId portal) = 0;
  virtual bool fertilizeBlock(BlockPos cell, ItemId fertilizer) = 0;  // false: nothing there can grow

  // What else is in it. Never null.
  virtual ActorMgr* getActorMgr() = 0;
  virtual ContainerMgr* getContainerMgr() = 0;
};

// Null outside a world.
inline World* CurWorld = nullptr;

}  // namespace vorn
