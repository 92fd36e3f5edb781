// The definitions of what lives and stands in a world: mobs, buffs, blocks, and how foods nourish.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/blocks.h"
#include "host/def_mgr.h"
#include "standin/service.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

enum class BlockShape { Air, Cube, Furniture, Flat, Liquid };

struct BlockTraits {
  BlockShape shape = BlockShape::Cube;
  std::string script;           // its tap callback is this name and "_OnClick"
  bool window = false;          // a tap that is consumed also asks `OpenWindowOnBlock`
  std::string container;        // its kind among the block containers
  bool placedByScript = false;  // when its item's callback declines, it isn't placed at all
  bool tall = false;            // it takes the cell above too
  bool paired = false;          // it takes the cell behind too, whose data is the facing + 4
  int doubleData = 0;           // with this data the cell holds two of it; 0: never
  bool breakable = true;
  int light = 0;
  std::optional<ItemId> drop;  // the block itself by default
  std::vector<BlockId> soil;   // what it must stand on; empty: anything
  int ripeData = 0;            // a crop grows up to this data
  std::optional<Icon> look;    // from above; its item's icon by default

  struct Giant {
    std::string builder;
    BlockId cap = 0, capCenter = 0, stem = 0;
  };
  std::optional<Giant> giant;  // what fertiliser turns it into

  bool solid() const { return shape == BlockShape::Cube || shape == BlockShape::Furniture; }
};

struct MobTraits {
  MonsterDef def;
  Icon look;
  ItemId loot = 0;
  int exp = 0;
  double attack = 0;       // what it deals back when it is struck
  int rideType = 0;        // above 0 it can be ridden
  std::string tickScript;  // called now and then
};

struct FoodTraits {
  int food = 1;
  int saturation = 0;
  BuffId buff = 0;
  ItemId leaves = 0;  // its empty vessel
};

class WorldDefs : public virtual IDefMgr, public Service {
 public:
  explicit WorldDefs(Machine& machine);

  const MonsterDef* getMonsterDef(MobId mob) override;

  const MobTraits* mob(MobId id) const;
  const std::map<MobId, MobTraits>& mobs() const { return mobs_; }
  FoodTraits food(ItemId item) const;  // a snack unless it is listed
  const BuffDef* buff(BuffId id, int level) const;
  const BlockTraits& block(BlockId id) const;  // a plain cube unless it is listed
  bool isBlock(ItemId item);

 private:
  std::map<MobId, MobTraits> mobs_;
  std::map<ItemId, FoodTraits> foods_;
  std::map<std::int64_t, BuffDef> buffs_;
  std::map<BlockId, BlockTraits> blocks_;
};

}  // namespace vorn::standin
