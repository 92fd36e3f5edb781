/*
 * Reads the definitions of items, enchantments and chests from JSON when the service is built, and
 * answers lookups from them afterwards. Each item entry becomes one record with optional parts for
 * tool, food and furnace, and a family entry is first spread into plain item entries that take the
 * same path. Lookups give pointers into the stored maps, or null when there is no such id or part.
 * Icons are the one thing made later: each is drawn when first asked for, and its handle is kept.
 */
#include "standin/services/items/item_defs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "host/workshop.h"
#include "standin/machine.h"
#include "standin/services/table.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr TexRect kIconRegion{0, 0, 64, 64};
constexpr ItemId kLargestItemId = 99999;  // the palette walks every id below the largest

// defineItem refuses any field that isn't listed here, so a new field has to be added to this list
// as well as to the code that reads it.
constexpr std::string_view kItemFields[] = {"id",      "name",  "desc", "icon",    "badge",     "tile",
                                            "pattern", "shape", "tier", "stack",   "palette",   "sort",
                                            "script",  "tool",  "heal", "heat",    "material",  "enchantable",
                                            "glow",    "stash", "use",  "extract", "smeltsInto"};

// Used for the kind of a tool and for the tools that an enchantment suits, so both are spelled the
// same way in the data.
const NameMap<ToolKind> kToolKinds{{"axe", ToolKind::Axe},
                                   {"pickaxe", ToolKind::Pickaxe},
                                   {"shovel", ToolKind::Shovel},
                                   {"hoe", ToolKind::Hoe},
                                   {"utility", ToolKind::Utility},
                                   {"sword", ToolKind::Sword},
                                   {"bow", ToolKind::Bow},
                                   {"helmet", ToolKind::Helmet},
                                   {"chestplate", ToolKind::Chestplate},
                                   {"leggings", ToolKind::Leggings},
                                   {"boots", ToolKind::Boots},
                                   {"cape", ToolKind::Cape},
                                   {"saddle", ToolKind::Saddle},
                                   {"mountArmor", ToolKind::MountArmor}};
// Here and in the tables for use and extract, the empty name is what an entry without that field
// gets.
const NameMap<CreateCategory> kCategories{{"", CreateCategory::None},
                                          {"crop", CreateCategory::Crop},
                                          {"machine", CreateCategory::Machine},
                                          {"common", CreateCategory::Common},
                                          {"mineral", CreateCategory::Mineral}};
const NameMap<TilePattern> kPatterns{
    {"plain", TilePattern::Plain},      {"planks", TilePattern::Planks}, {"bark", TilePattern::Bark},
    {"layers", TilePattern::Layers},    {"cobble", TilePattern::Cobble}, {"bricks", TilePattern::Bricks},
    {"plate", TilePattern::Plate},      {"bars", TilePattern::Bars},     {"facets", TilePattern::Facets},
    {"weave", TilePattern::Weave},      {"glass", TilePattern::Glass},   {"leaves", TilePattern::Leaves},
    {"grain", TilePattern::Grain},      {"rough", TilePattern::Rough},   {"chain", TilePattern::Chain},
    {"stitched", TilePattern::Stitched}};
const NameMap<TileShape> kShapes{{"full", TileShape::Full},
                                 {"slab", TileShape::Slab},
                                 {"stairs", TileShape::Stairs},
                                 {"carpet", TileShape::Carpet},
                                 {"wall", TileShape::Wall}};
const NameMap<int> kUses{{"", 0}, {"pack", kUsedFromPack}, {"stash", kUsedFromStash}};
const NameMap<Extraction> kExtractions{
    {"", Extraction::Never}, {"always", Extraction::Always}, {"notAsGuest", Extraction::NotAsGuest}};

ItemDef ReadItemDef(const Json& entry) {
  ItemDef def;
  // Fields read with at are required and throw when absent; those read with value fall back to a
  // default.
  def.ID = entry.at("id");
  def.Name = entry.at("name");
  def.Desc = entry.at("desc");
  def.Type = entry.value("stash", false) ? kStashItemType : 0;
  def.IconEffect = entry.value("glow", false);
  // A tool stacks to 1 unless its entry says otherwise, and other items to the default of ItemDef.
  def.StackMax = entry.value("stack", entry.contains("tool") ? 1 : def.StackMax);
  def.UseTarget = Choose(kUses, entry.value("use", ""));
  def.CreateType = Choose(kCategories, entry.value("palette", ""));
  def.SortId = entry.value("sort", 0);
  def.StuffType = entry.value("material", 0);
  def.EnchantTag = entry.value("enchantable", false);
  def.CanExtract = Choose(kExtractions, entry.value("extract", ""));
  // The check comes before the record is stored or idLimit_ raised, so a stray huge id can't
  // stretch the range that the palette walks.
  if (def.ID < 1 || def.ID > kLargestItemId) throw std::runtime_error("the item's id is out of range");
  if (def.StackMax < 1) throw std::runtime_error("a stack holds at least one item");
  return def;
}

ToolDef ReadToolDef(const Json& entry) {
  ToolDef tool;
  tool.Type = Choose(kToolKinds, entry.at("kind").get<std::string>());
  tool.Duration = entry.value("durability", 0);
  tool.Armor = entry.value("armor", 0.0);
  tool.RepairExp = entry.value("repairStars", 1);
  std::size_t position = 0;
  // Each entry is a pair of item and amount, kept at the same position in two arrays. More pairs
  // than the arrays hold make at throw.
  for (const Json& material : entry.value("repair", Json::array())) {
    tool.RepairId.at(position) = material.at(0);
    tool.RepairAmount.at(position++) = material.at(1);
  }
  return tool;
}

constexpr int kHighestTier = 5;

Icon ReadIcon(const Json& entry) {
  Icon icon{.glyph = entry.value("icon", ""), .badge = entry.value("badge", ""), .pixels = true};
  if (entry.contains("tile")) icon.tile = ParseColor(entry.at("tile").get<std::string>());
  icon.pattern = Choose(kPatterns, entry.value("pattern", "plain"));
  icon.shape = Choose(kShapes, entry.value("shape", "full"));
  icon.tier = entry.value("tier", 0);
  // A tile alone is enough, and so is a glyph alone; only an entry with neither is refused.
  if (icon.glyph.empty() && !icon.tile) throw std::runtime_error("an item needs an icon or a tile");
  if (icon.tier < 0 || icon.tier > kHighestTier) throw std::runtime_error("a tier is from 0 to 5");
  return icon;
}

template <class Def>
const Def* PartOf(const ItemRecord* record, std::optional<Def> ItemRecord::*part) {
  // Null for an unknown item and for one without this part, so callers need a single test. The
  // pointer leads into the record itself, not to a copy.
  return record && record->*part ? &*(record->*part) : nullptr;
}

}  // namespace

ItemDefs::ItemDefs(Machine& machine) : Service(machine) {
  for (const std::string& file : FilesBelow(machine.dataPath("definitions/items"), ".json")) {
    ForEachEntry(file, [this](const std::string&, const Json& entry) {
      // An entry with "each" is a family; any other is a single item.
      entry.contains("each") ? defineFamily(entry) : defineItem(entry);
    });
  }
  ForEachEntry(machine.dataPath("definitions/enchantments.json"),
               [this](const std::string&, const Json& family) { defineEnchantment(family); });
  ForEachEntry(machine.dataPath("definitions/chests.json"),
               [this](const std::string&, const Json& chest) { defineChest(chest); });
}

void ItemDefs::defineItem(const Json& entry) {
  for (const auto& field : entry.items()) {
    // A misspelt field stops the loading here and isn't silently replaced by a default.
    if (std::ranges::find(kItemFields, field.key()) == std::end(kItemFields)) {
      throw std::runtime_error(fmt::format("unknown field \"{}\"", field.key()));
    }
  }
  ItemRecord record;
  record.def = ReadItemDef(entry);
  record.icon = ReadIcon(entry);
  record.script = entry.value("script", "");
  if (entry.contains("tool")) record.tool = ReadToolDef(entry.at("tool"));
  if (entry.contains("heal")) record.food = FoodDef{entry.at("heal")};
  // Either field is enough to make the furnace part, and the one that is absent becomes 0: a fuel
  // may smelt into nothing, and an ore may give no heat.
  if (entry.contains("heat") || entry.contains("smeltsInto")) {
    record.furnace = FurnaceDef{entry.value("heat", 0), entry.value("smeltsInto", 0)};
  }
  // Read out before the record is moved from. The limit is one above the largest id: ids 3 and 10
  // give 11.
  const ItemId id = record.def.ID;
  idLimit_ = std::max(idLimit_, id + 1);
  Define(items_, id, std::move(record));
}

void ItemDefs::defineFamily(const Json& entry) {
  Json shared = entry;
  // Members go through defineItem, which doesn't know the field "each" and would refuse it.
  shared.erase("each");
  for (const Json& own : entry.at("each")) {
    Json member = shared;
    // The member's own fields win over the shared ones. Objects are merged field by field, so a
    // member can change the durability of a tool and keep its kind, and a null removes a shared
    // field.
    member.merge_patch(own);
    defineItem(member);
    // Numbers the next member unless it has its own id: a family that starts at 300 and whose
    // third member says 310 gets 300, 301, 310, 311.
    shared["id"] = member.at("id").get<ItemId>() + 1;
  }
}

void ItemDefs::defineEnchantment(const Json& family) {
  EnchantDef def;
  def.Name = family.at("name");
  // Without a "conflict" field, the family's own number is used. The family number is required
  // either way, as it is read before the choice is made.
  def.ConflictID = family.value("conflict", family.at("family").get<int>());
  std::size_t position = 0;
  for (const Json& kind : family.at("tools")) {
    def.ToolType.at(position++) = Choose(kToolKinds, kind.get<std::string>());
  }
  for (const Json& description : family.at("levels")) {
    // One def serves all levels: each description replaces the last, the level goes up by one, and
    // a copy is stored under an id made from family and level. The order of the descriptions
    // therefore sets the levels.
    def.AttrDesc = description;
    ++def.EnchantLevel;
    Define(enchantments_, EnchantId(family.at("family"), def.EnchantLevel), def);
  }
}

void ItemDefs::defineChest(const Json& chest) {
  ChestDef def;
  def.GroupOdds = chest.at("odds");
  std::size_t position = 0;
  for (const Json& grant : chest.at("grants")) {
    // Item, odds and count of one grant share a position in three arrays, so position moves on
    // only with the last of them. Too many grants make at throw.
    def.ItemID.at(position) = grant.at("item");
    def.ItemOdds.at(position) = grant.at("odds");
    def.ItemNum.at(position++) = grant.at("count");
  }
  Define(chests_, chest.at("id"), def);
}

// The lookup that the getters for items and their parts share. Null means that the id isn't
// defined.
const ItemRecord* ItemDefs::find(ItemId item) const { return FindIn(items_, item); }

const ItemDef* ItemDefs::getItemDef(ItemId item) {
  VORN_CALL(item);
  const ItemRecord* record = find(item);
  return record ? &record->def : nullptr;
}

const ToolDef* ItemDefs::getToolDef(ItemId item) {
  VORN_CALL(item);
  return PartOf(find(item), &ItemRecord::tool);
}

const FoodDef* ItemDefs::getFoodDef(ItemId item) {
  VORN_CALL(item);
  return PartOf(find(item), &ItemRecord::food);
}

const FurnaceDef* ItemDefs::getFurnaceDef(ItemId item) {
  VORN_CALL(item);
  return PartOf(find(item), &ItemRecord::furnace);
}

const ChestDef* ItemDefs::getChestDef(int id) {
  VORN_CALL(id);
  return FindIn(chests_, id);
}

const EnchantDef* ItemDefs::getEnchantDef(int id) {
  VORN_CALL(id);
  return FindIn(enchantments_, id);
}

ItemIcon ItemDefs::itemIcon(ItemId item) {
  if (item == 0) return {nullIcon(), kIconRegion};
  ItemRecord* record = FindIn(items_, item);
  if (!record) {
    // An unknown item is logged and gets a visible placeholder, so the caller still has an icon to
    // draw.
    machine().log().error(fmt::format("no item {}", item));
    const Icon unknown{.glyph = "❓", .pixels = true};
    return {machine().toolkit().putIcon("item:unknown", unknown), kIconRegion};
  }
  // The handle is stored in the record, so the icon goes to the toolkit only once, and items that
  // are never shown cost nothing.
  if (record->iconHandle == IconHandle::None) {
    record->iconHandle = machine().toolkit().putIcon(fmt::format("item:{}", item), record->icon);
  }
  return {record->iconHandle, kIconRegion};
}

IconHandle ItemDefs::nullIcon() {
  // The picture for item 0, an empty icon that is made on first use and then shared.
  if (nullIcon_ == IconHandle::None) nullIcon_ = machine().toolkit().putIcon("item:none", {});
  return nullIcon_;
}

}  // namespace vorn::standin
