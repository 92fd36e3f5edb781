/*
 * Stores the blocks of the open world as columns and answers what stands, fits, grows or shines in
 * a cell. Only columns that were loaded or written are kept; the rest read from one shared ground.
 * Changes to single cells go through write(), which also keeps the index of top blocks and the
 * lights in step, wakes the mobs of the column and has the view redrawn. CurWorld points here from
 * the end of loadWorld() until the world closes.
 */
#include "standin/services/world/block_world.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/items/block_containers.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/match.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr BlockId kBedrock = 1;
constexpr BlockId kStone = 104;
constexpr int kGrowthPerFertilizer = 3;
constexpr int kGiantHeight = 5;
constexpr int kLightLossPerCell = 3;  // steep, because the view shows few cells

bool InWorld(BlockPos cell) { return cell.y >= 0 && cell.y < kWorldHeight; }

// Counts steps along the axes, not the straight line: from (0, 0, 0) to (1, 2, 0) is 3.
int Distance(BlockPos a, BlockPos b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// Of a block that takes two cells. The first one's data is its facing, and the second one's is higher.
BlockPos OtherHalf(const BlockTraits& traits, BlockPos cell, int data) {
  constexpr Direction kBehind[] = {DIR_POS_X, DIR_NEG_X, DIR_POS_Z, DIR_NEG_Z};
  // Data from 0 to 3 marks the first half, and 4 or more the second.
  const bool second = data >= std::ssize(kBehind);
  if (traits.tall) return second ? Below(cell) : Above(cell);
  // Data 6 is a second half with facing 2, so its partner lies in direction 2. Seen from that
  // partner, whose data is 2, the way back is kBehind[2].
  const std::size_t facing = static_cast<std::size_t>(data) % std::size(kBehind);
  return NeighborBlock(cell, second ? static_cast<Direction>(facing) : kBehind[facing]);
}

}  // namespace

void BlockWorld::start() {
  defs_ = &machine().get<WorldDefs>();
  Registry& registry = machine().registry();
  registry.expose("Standin_SetCustomGame", [this](bool custom) { setCustomGame(custom); });
  // CurWorld is null while no world is open, and the call then does nothing.
  registry.expose("Standin_EnterMap", [this](int mapId) {
    if (CurWorld) enterMap(mapId);
  });
  registry.expose("Standin_SetBlock", [this](Within<int, kCells> x, Within<int, kHeights> y,
                                             Within<int, kCells> z, BlockId block, int data) {
    Offer(block == BLOCK_AIR || machine().get<WorldDefs>().isBlock(block),
          fmt::format("there is no block {}", block));
    if (CurWorld) write({x, y, z}, {block, data});
  });
}

void BlockWorld::loadWorld(const Json& saved) {
  // The old columns go here rather than when the world closes, and the indexes built from them
  // have to go too.
  columns_.clear();
  tops_.clear();
  lights_.clear();
  strongestLight_ = 0;
  mapId_ = 0;
  for (const Json& entry : SavedList(saved, "columns")) {
    const int x = WholeNumber<int>(entry.at("x"), kCells), z = WholeNumber<int>(entry.at("z"), kCells);
    const auto [column, first] = columns_.try_emplace({x, z});
    if (!first) RefuseValue(entry, fmt::format("the column at {}, {} stands twice", x, z));
    Column& blocks = column->second;
    const Json& list = SavedList(entry, "blocks");
    if (list.size() > kWorldHeight) {
      RefuseValue(list, fmt::format("a column holds at most {} blocks, not {}", kWorldHeight, list.size()));
    }
    for (const Json& block : list) {
      if (!block.is_array() || block.size() != 2) {
        RefuseValue(block, fmt::format("a block is expected as [id, data], not {}", Shown(block)));
      }
      const BlockId id = block.at(0);
      if (id != BLOCK_AIR && !machine().get<WorldDefs>().isBlock(id))
        RefuseValue(block.at(0), fmt::format("there is no block {}", id));
      // Comes before the block is added, while the size of the column is still the height of this
      // block.
      addLight({x, static_cast<int>(blocks.size()), z}, defs_->block(id).light);
      blocks.push_back({id, block.at(1)});
    }
    fileTop({x, z}, blocks, true);
  }
  // Set last, once all the columns are in place.
  CurWorld = this;
}

void BlockWorld::saveWorld(Json& saved) {
  Json& columns = saved["columns"] = Json::array();
  // Untouched ground isn't saved, as column() supplies it again.
  for (const auto& [place, column] : columns_) {
    Json blocks = Json::array();
    for (const Block& block : column) blocks.push_back({block.id, block.data});
    columns.push_back({{"x", place.first}, {"z", place.second}, {"blocks", blocks}});
  }
}

void BlockWorld::onWorldClosed() {
  CurWorld = nullptr;
  customGame_ = false;
}

WorldId BlockWorld::getOWID() {
  VORN_CALL();
  return machine().world()->id;
}
bool BlockWorld::isCreativeMode() {
  VORN_CALL();
  return machine().world()->type == WorldType::Creative;
}
bool BlockWorld::isExtremityMode() {
  VORN_CALL();
  return machine().world()->type == WorldType::Extreme;
}
bool BlockWorld::isCreateRunMode() {
  VORN_CALL();
  return machine().world()->type == WorldType::CreateRun;
}
bool BlockWorld::isCustomGame() {
  VORN_CALL();
  return customGame_;
}
int BlockWorld::getCustonGameTime() {
  VORN_CALL();
  return machine().get<Match>().seconds();
}
ActorMgr* BlockWorld::getActorMgr() {
  VORN_OBJECT_CALL();
  return &machine().get<Actors>();
}
ContainerMgr* BlockWorld::getContainerMgr() {
  VORN_OBJECT_CALL();
  return &machine().get<BlockContainers>();
}

// Every map has the same ground here.
void BlockWorld::enterMap(int mapId) {
  // Posted while mapId_ is still the old one: going from map 0 to 2 announces leaving 0, then
  // entering 2.
  machine().post(GIE_LEAVE_WORLD, {.enterworld = {mapId_}});
  mapId_ = mapId;
  machine().post(GIE_ENTER_WORLD, {.enterworld = {mapId_}});
  touch();
}

void BlockWorld::touch() {
  machine().toolkit().invalidate();
  machine().changed();
}

// Gives the shared ground, eight blocks from bedrock at height 0 to grass at 7, until the column
// has an entry of its own. An entry counts even when it is empty, so a column that was dug out
// stays so.
const BlockWorld::Column& BlockWorld::column(int x, int z) const {
  static const Column kGround = {{kBedrock}, {kStone},     {kStone},     {kStone},
                                 {kStone},   {BLOCK_DIRT}, {BLOCK_DIRT}, {BLOCK_GRASS}};
  const Column* changed = FindIn(columns_, std::pair(x, z));
  return changed ? *changed : kGround;
}

BlockWorld::Block BlockWorld::blockAt(BlockPos cell) const {
  const Column& blocks = column(cell.x, cell.z);
  // Heights below the world or above the column's last block give an empty block.
  return cell.y >= 0 && cell.y < std::ssize(blocks) ? blocks[cell.y] : Block{};
}

const BlockTraits& BlockWorld::traitsAt(BlockPos cell) const { return defs_->block(blockAt(cell).id); }

void BlockWorld::write(BlockPos cell, Block block) {
  if (!InWorld(cell)) return;
  const std::pair place{cell.x, cell.z};
  // The first write to a column copies the shared ground, so that the change affects this place
  // alone.
  const auto [changed, first] = columns_.try_emplace(place, column(cell.x, cell.z));
  Column& blocks = changed->second;
  // Withdrawn under the old top block before that can change. A column that is new here was never
  // filed.
  if (!first) fileTop(place, blocks, false);
  // Fills the gap below a block set high up: at height 10 over untouched ground, 8 and 9 become
  // empty. Air is then trimmed from the top, so the last block is always a real one, and clearing
  // 10 again brings the column back to 8 blocks.
  if (cell.y >= std::ssize(blocks)) blocks.resize(cell.y + 1);
  blocks[cell.y] = block;
  while (!blocks.empty() && blocks.back().id == BLOCK_AIR) blocks.pop_back();
  fileTop(place, blocks, true);

  // The old block's light goes first, since addLight() leaves the entry alone when the new block
  // doesn't shine.
  if (std::map<int, int>* lights = FindIn(lights_, place)) {
    lights->erase(cell.y);
    if (lights->empty()) lights_.erase(place);
  }
  addLight(cell, defs_->block(block.id).light);
  // The ground may have gone from under a mob or risen into it, so those in the column are woken
  // to find their footing.
  machine().get<Actors>().noticeColumn(cell.x, cell.z);
  touch();
}

void BlockWorld::fileTop(std::pair<int, int> place, const Column& blocks, bool filed) {
  // An empty column has no top block to be filed under.
  if (blocks.empty()) return;
  if (filed) {
    tops_[blocks.back().id].insert(place);
  } else if (const auto top = tops_.find(blocks.back().id); top != tops_.end()) {
    top->second.erase(place);
    if (top->second.empty()) tops_.erase(top);
  }
}

void BlockWorld::addLight(BlockPos cell, int strength) {
  if (strength <= 0) return;
  lights_[{cell.x, cell.z}][cell.y] = strength;
  // Never lowered when a light is removed. It is an upper limit, so lightAt() may search too far
  // but misses nothing.
  strongestLight_ = std::max(strongestLight_, strength);
}

bool BlockWorld::isFree(BlockPos cell) const {
  const BlockShape shape = traitsAt(cell).shape;
  // Cells outside the world read as empty, so the shape alone wouldn't keep them out.
  return InWorld(cell) && (shape == BlockShape::Air || shape == BlockShape::Liquid);
}

bool BlockWorld::canPlaceBlockAt(BlockPos cell, BlockId block) {
  VORN_CALL(cell.x, cell.y, cell.z, block);
  const BlockTraits& traits = defs_->block(block);
  if (!isFree(cell) || (traits.tall && !isFree(Above(cell)))) return false;
  // An empty list of soils means that the block stands on anything.
  return traits.soil.empty() || std::ranges::count(traits.soil, getBlockID(Below(cell))) > 0;
}

void BlockWorld::setBlockAll(BlockPos cell, BlockId block, int data) {
  VORN_VOID_CALL(cell.x, cell.y, cell.z, block, data);
  write(cell, {block, data});
}

void BlockWorld::setBlockData(BlockPos cell, int data) {
  VORN_VOID_CALL(cell.x, cell.y, cell.z, data);
  write(cell, {getBlockID(cell), data});
}

BlockWorld::Yield BlockWorld::remove(BlockPos cell) {
  // Copied before the cell is cleared, as the other half and the yield depend on it.
  const auto [block, data] = blockAt(cell);
  const BlockTraits& traits = defs_->block(block);
  write(cell, {});
  if (traits.tall || traits.paired) {
    const BlockPos other = OtherHalf(traits, cell, data);
    // Cleared with write() rather than remove(), so that a pair yields only once. The test spares
    // whatever else may stand there.
    if (getBlockID(other) == block) write(other, {});
  }
  // A block without a drop of its own yields itself. Two come only if the block has a doubleData
  // above 0 and its data matches it.
  return {traits.drop.value_or(block), traits.doubleData > 0 && data == traits.doubleData ? 2 : 1};
}

void BlockWorld::destroyBlock(BlockPos cell, bool drops) {
  VORN_VOID_CALL(cell.x, cell.y, cell.z, drops);
  const Yield yield = remove(cell);
  if (drops) machine().get<Actors>().drop(yield.item, yield.count, cell);
}

// The smallest portal will do: one cell between two frame blocks.
bool BlockWorld::tryCreatePortal(BlockPos cell, BlockId portal) {
  VORN_CALL(cell.x, cell.y, cell.z, portal);
  const auto framed = [&](Direction side) {
    return getBlockID(NeighborBlock(cell, side)) == BLOCK_PORTAL_FRAME;
  };
  if (!isFree(cell)) return false;
  // Both frame blocks have to lie on the same axis; one in x and one in z won't do.
  if (!(framed(DIR_NEG_X) && framed(DIR_POS_X)) && !(framed(DIR_NEG_Z) && framed(DIR_POS_Z))) return false;
  write(cell, {portal});
  return true;
}

bool BlockWorld::fertilizeBlock(BlockPos cell, ItemId fertilizer) {
  VORN_CALL(cell.x, cell.y, cell.z, fertilizer);
  const BlockTraits& traits = traitsAt(cell);
  if (traits.giant) return growGiant(cell, *traits.giant);
  const Block crop = blockAt(cell);
  if (crop.data >= traits.ripeData) return false;
  // Growth stops at ripe: with ripeData 7, data 5 becomes 7 and not 8. At 7 the call returns false
  // and changes nothing.
  write(cell, {crop.id, std::min(crop.data + kGrowthPerFertilizer, traits.ripeData)});
  return true;
}

bool BlockWorld::growGiant(BlockPos cell, const BlockTraits::Giant& giant) {
  machine().registry().call(giant.builder, cell.x, cell.y, cell.z, kGiantHeight, giant.cap, giant.capCenter,
                            giant.stem);
  // The builder is a registered function, and its success is read from the world: the stem has to
  // stand in the cell afterwards.
  return getBlockID(cell) == giant.stem;
}

// An empty column gives height -1.
BlockPos BlockWorld::topCell(int x, int z) const { return {x, static_cast<int>(column(x, z).size()) - 1, z}; }

BlockPos BlockWorld::standingCell(int x, int z) const {
  BlockPos cell = topCell(x, z);
  while (cell.y >= 0 && !traitsAt(cell).solid()) --cell.y;
  // Blocks that aren't solid are passed on the way down. With nothing solid in the column the
  // search ends at -1, and the result is height 0.
  return Above(cell);
}

std::optional<BlockPos> BlockWorld::nearestVisible(BlockId block, BlockPos from) const {
  // Knows only columns that were loaded or written, so untouched ground isn't found. Each place
  // listed has the block on top, which is why its top cell is the one measured.
  const auto* places = FindIn(tops_, block);
  if (block == BLOCK_AIR || !places) return std::nullopt;
  std::optional<BlockPos> nearest;
  for (const auto& [x, z] : *places) {
    const BlockPos cell = topCell(x, z);
    if (!nearest || Distance(cell, from) < Distance(*nearest, from)) nearest = cell;
  }
  return nearest;
}

int BlockWorld::lightAt(BlockPos cell, int skyLight) const {
  // The sky reaches the top block and what is above it; anything lower starts from 0.
  int light = cell.y >= topCell(cell.x, cell.z).y ? skyLight : 0;
  // Farther than this, even the strongest light adds nothing.
  const int reach = strongestLight_ > 0 ? (strongestLight_ - 1) / kLightLossPerCell + 1 : -1;
  // With a strongest light of 15 the reach is 5: at distance 5 it still gives 3, at 6 nothing.
  // Without lights the reach is -1, and the loop doesn't run.
  for (int x = cell.x - reach; x <= cell.x + reach; ++x) {
    const std::pair<int, int> last{x, cell.z + reach};
    for (auto column = lights_.lower_bound({x, cell.z - reach});
         column != lights_.end() && column->first <= last; ++column) {
      for (const auto& [y, strength] : column->second) {
        const BlockPos source{x, y, column->first.second};
        // Full strength holds in the source's cell and the one next to it, and then falls by 3 a
        // step: 15 gives 12 at distance 2. Lights don't add up; the brightest counts.
        light = std::max(light, strength - kLightLossPerCell * std::max(0, Distance(cell, source) - 1));
      }
    }
  }
  return light;
}

}  // namespace vorn::standin
