// The open world's rules and blocks: an endless flat ground, of which only the changed columns are stored.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "host/world.h"
#include "standin/services/world/world_defs.h"

namespace vorn::standin {

inline constexpr int kWorldHeight = 256;
inline constexpr int kGroundY = 7;  // the grass of untouched ground
inline constexpr BlockPos kHome{0, kGroundY + 1, 0};
// The cells that saved state may name: far beyond any that a player reaches, and near enough that the sums of
// their distances, and their places in world units, stay in an `int`.
inline constexpr Range kCells{-std::numeric_limits<int>::max() / BLOCK_SIZE / 4,
                              std::numeric_limits<int>::max() / BLOCK_SIZE / 4};
// The heights that a cell may have.
inline constexpr Range kHeights{0, kWorldHeight - 1};
inline constexpr int kFullLight = 15;

class BlockWorld : public virtual World, public Service {
 public:
  struct Block {
    BlockId id = BLOCK_AIR;
    int data = 0;
  };

  using Service::Service;

  void start() override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override;

  WorldId getOWID() override;
  bool isCreativeMode() override;
  bool isExtremityMode() override;
  bool isCreateRunMode() override;
  bool isCustomGame() override;
  int getCustonGameTime() override;
  int getCurMapID() override {
    VORN_CALL();
    return mapId_;
  }

  BlockId getBlockID(BlockPos cell) override {
    VORN_CALL(cell);
    return blockAt(cell).id;
  }
  int getBlockData(BlockPos cell) override {
    VORN_CALL(cell);
    return blockAt(cell).data;
  }
  bool isBlockSolid(BlockPos cell) override {
    VORN_CALL(cell);
    return traitsAt(cell).solid();
  }
  bool isBlockLiquid(BlockPos cell) override {
    VORN_CALL(cell);
    return traitsAt(cell).shape == BlockShape::Liquid;
  }
  bool isBlockNormalCube(BlockPos cell) override {
    VORN_CALL(cell);
    return traitsAt(cell).shape == BlockShape::Cube;
  }
  bool canPlaceBlockAt(BlockPos cell, BlockId block) override;
  void setBlockAll(BlockPos cell, BlockId block, int data) override;
  void setBlockData(BlockPos cell, int data) override;
  void destroyBlock(BlockPos cell, bool drops) override;
  bool tryCreatePortal(BlockPos cell, BlockId portal) override;
  bool fertilizeBlock(BlockPos cell, ItemId fertilizer) override;

  ActorMgr* getActorMgr() override;
  ContainerMgr* getContainerMgr() override;

  const BlockTraits& traitsAt(BlockPos cell) const;
  BlockPos topCell(int x, int z) const;       // the block that is seen from above
  BlockPos standingCell(int x, int z) const;  // the cell over the highest solid block
  std::optional<BlockPos> nearestVisible(BlockId block, BlockPos from) const;
  int lightAt(BlockPos cell, int skyLight) const;
  void write(BlockPos cell, Block block);
  struct Yield {
    ItemId item;
    int count;
  };
  Yield remove(BlockPos cell);  // with its other half, if it has one

  void setCustomGame(bool custom) { customGame_ = custom; }
  void enterMap(int mapId);
  // Something in the world has changed, and must be drawn and saved.
  void touch();

 private:
  using Column = std::vector<Block>;  // from y 0 up to the last block that isn't air

  const Column& column(int x, int z) const;
  Block blockAt(BlockPos cell) const;
  bool isFree(BlockPos cell) const;
  bool growGiant(BlockPos cell, const BlockTraits::Giant& giant);
  void fileTop(std::pair<int, int> place, const Column& blocks, bool filed);
  void addLight(BlockPos cell, int strength);

  const WorldDefs* defs_ = nullptr;
  std::map<std::pair<int, int>, Column> columns_;
  std::map<BlockId, std::set<std::pair<int, int>>> tops_;     // the changed columns by the block at their top
  std::map<std::pair<int, int>, std::map<int, int>> lights_;  // by column, then height
  int strongestLight_ = 0;
  int mapId_ = 0;
  bool customGame_ = false;
};

}  // namespace vorn::standin
