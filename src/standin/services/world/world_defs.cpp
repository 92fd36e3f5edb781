/*
 * Loads the world's definition tables from JSON once, in the constructor, and then answers lookups
 * by id from maps that no longer change. The readers turn one entry each into a traits struct:
 * fields read with `at` must be there, the others fall back to a default. A lookup of an unlisted
 * mob or buff gives null, while an unlisted block or food gets default traits.
 */
#include "standin/services/world/world_defs.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {
namespace {

constexpr ItemId kFirstPlainItem = 1000;  // lower ids are blocks

constexpr int kLevelsPerBuff = 100;  // room for a buff's levels in the key that joins id and level

// Level 2 of buff 7 becomes 702. Levels must stay within 0 to 99, or level 100 of buff 7 would
// share the key of level 0 of buff 8. The id is widened before the multiplication so that a large
// one doesn't overflow.
std::int64_t BuffKey(BuffId id, int level) { return std::int64_t{id} * kLevelsPerBuff + level; }

BlockShape ReadShape(const std::string& name) {
  static const NameMap<BlockShape> kShapes = {{"air", BlockShape::Air},
                                              {"cube", BlockShape::Cube},
                                              {"furniture", BlockShape::Furniture},
                                              {"flat", BlockShape::Flat},
                                              {"liquid", BlockShape::Liquid}};
  return Choose(kShapes, name);
}

Icon ReadLook(const Json& entry) {
  Icon look{.glyph = entry.value("glyph", ""), .badge = entry.value("badge", "")};
  if (entry.contains("tile")) look.tile = ParseColor(entry["tile"].get<std::string>());
  return look;
}

BlockTraits ReadBlock(const Json& entry) {
  BlockTraits block{.shape = ReadShape(entry.value("shape", "cube")),
                    .script = entry.value("script", ""),
                    .window = entry.value("window", false),
                    .container = entry.value("container", ""),
                    .placedByScript = entry.value("placedByScript", false),
                    .tall = entry.value("tall", false),
                    .paired = entry.value("paired", false),
                    .doubleData = entry.value("doubleData", 0),
                    .breakable = entry.value("breakable", true),
                    .light = entry.value("light", 0),
                    .soil = entry.value("soil", std::vector<BlockId>{}),
                    .ripeData = entry.value("ripeData", 0)};
  // Left unset when absent, so that a missing drop stays distinct from an explicit 0.
  if (entry.contains("drop")) block.drop = entry["drop"].get<ItemId>();
  // A badge alone doesn't count as a look of its own.
  if (entry.contains("glyph") || entry.contains("tile")) block.look = ReadLook(entry);
  if (entry.contains("giant")) {
    const Json& giant = entry["giant"];
    // Once an entry has a giant, all four parts are required.
    block.giant = {giant.at("builder"), giant.at("cap"), giant.at("capCenter"), giant.at("stem")};
  }
  return block;
}

MobTraits ReadMob(const Json& entry) {
  return {.def = {.ID = entry.at("id"), .Name = entry.at("name"), .Life = entry.at("life")},
          .look = ReadLook(entry),
          .loot = entry.value("loot", 0),
          .exp = entry.value("exp", 0),
          .attack = entry.value("attack", 0.0),
          .rideType = entry.value("rideType", 0),
          .tickScript = entry.value("tickScript", "")};
}

FoodTraits ReadFood(const Json& entry) {
  return {.food = entry.at("food"),
          .saturation = entry.value("saturation", 0),
          .buff = entry.value("buff", 0),
          .leaves = entry.value("leaves", 0)};
}

// Fills the fixed slots from the front and leaves the rest at zero: [2, 5] sets slots 0 and 1. The
// bounds check of `at` makes a list with too many values throw rather than write past the end.
decltype(BuffDef::AttrValues) ReadValues(const Json& entry) {
  decltype(BuffDef::AttrValues) values{};
  std::size_t count = 0;
  for (const double value : entry.value("values", std::vector<double>{})) values.at(count++) = value;
  return values;
}

BuffDef ReadBuff(const Json& entry) {
  return {.ID = entry.at("id"),
          .Level = entry.value("level", 1),
          .Name = entry.at("name"),
          .Desc = entry.at("desc"),
          .IconName = entry.at("icon"),
          .ScriptName = entry.value("script", ""),
          .EffectTicks = entry.at("ticks"),
          .Type = entry.value("harmful", false) ? BuffType::Harmful : BuffType::Helpful,
          .AttrValues = ReadValues(entry)};
}

}  // namespace

WorldDefs::WorldDefs(Machine& machine) : Service(machine) {
  const auto read = [&](const char* name, const std::function<void(const Json&)>& add) {
    ForEachEntry(machine.dataPath(std::string("definitions/world/") + name),
                 [&](const std::string&, const Json& entry) { add(entry); });
  };
  read("mobs.json", [&](const Json& entry) { Define(mobs_, entry.at("id"), ReadMob(entry)); });
  read("foods.json", [&](const Json& entry) { Define(foods_, entry.at("id"), ReadFood(entry)); });
  // The buff is read before it is filed, because its key needs the level, which defaults to 1 when
  // the entry has none.
  read("buffs.json", [&](const Json& entry) {
    const BuffDef buff = ReadBuff(entry);
    Define(buffs_, BuffKey(buff.ID, buff.Level), buff);
  });
  read("blocks.json", [&](const Json& entry) {
    // One entry can describe several blocks; each id gets its own copy of the traits.
    for (const BlockId id : entry.at("ids")) Define(blocks_, id, ReadBlock(entry));
  });
}

// The pointer leads into the map's own element, so it holds for as long as this service lives.
const MonsterDef* WorldDefs::getMonsterDef(MobId id) {
  VORN_CALL(id);
  const MobTraits* traits = mob(id);
  return traits ? &traits->def : nullptr;
}

const MobTraits* WorldDefs::mob(MobId id) const { return FindIn(mobs_, id); }

FoodTraits WorldDefs::food(ItemId item) const { return ValueIn(foods_, item); }

const BuffDef* WorldDefs::buff(BuffId id, int level) const { return FindIn(buffs_, BuffKey(id, level)); }

const BlockTraits& WorldDefs::block(BlockId id) const {
  // Shared by all unlisted ids and never destroyed before the program ends, so returning a
  // reference to it is sound.
  static const BlockTraits kPlainCube;
  const BlockTraits* traits = FindIn(blocks_, id);
  return traits ? *traits : kPlainCube;
}

// Ids from 1 to 999 qualify if an item is defined for them. The range is tested first, so other
// ids never reach the item lookup.
bool WorldDefs::isBlock(ItemId item) { return item > 0 && item < kFirstPlainItem && getItemDef(item); }

}  // namespace vorn::standin
